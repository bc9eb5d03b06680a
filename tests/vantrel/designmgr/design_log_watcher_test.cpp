// The watcher's pass from the log on disk to the project and the main
// window, with a main window that notes what it is asked to do.
#include "designmgr/design_manager_page.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/shell_window.h"
#include "common/suite_settings.h"
#include "projects/project_data.h"

namespace {

class NotingWindow : public ShellWindow {
  public:
    HWND Owner() const override { return nullptr; }
    void UpdateTitle() override { calls.push_back("UpdateTitle"); }
    bool SelectPage(int index) override {
        calls.push_back("SelectPage " + std::to_string(index));
        return true;
    }
    int CurrentPage() const override { return kProjectsPage; }
    void FocusTabs() override { calls.push_back("FocusTabs"); }
    void BringToFront() override { calls.push_back("BringToFront"); }
    void WriteSuiteProfile() override { calls.push_back("WriteSuiteProfile"); }
    void DeleteDesignLog() override { calls.push_back("DeleteDesignLog"); }
    void BeginProgramWait() override { calls.push_back("BeginProgramWait"); }
    void EndProgramWait() override { calls.push_back("EndProgramWait"); }

    std::vector<std::string> calls;
};

class DesignLogWatcherTest : public testing::Test {
  protected:
    void SetUp() override {
        settings_.logFile = log_;
        settings_.designManagerActive = true;
        DeleteFileA(log_.c_str());
    }
    void TearDown() override { DeleteFileA(log_.c_str()); }

    void WriteLog(const std::string& text) {
        std::ofstream(log_, std::ios::binary | std::ios::trunc) << text;
    }
    bool LogExists() const { return GetFileAttributesA(log_.c_str()) != INVALID_FILE_ATTRIBUTES; }

    const std::string log_ =
        (std::filesystem::temp_directory_path() / "vantrel_watcher_test.txt").string();
    SuiteSettings settings_;
    ProjectData project_;
    NotingWindow window_;
};

TEST_F(DesignLogWatcherTest, SwitchedOffItNeitherReadsNorDeletes) {
    settings_.designManagerActive = false;
    WriteLog("a,b,1,c,C:\\amp.tssch\r\na,b,12,c,x\r\n");
    CDesignManager page(settings_, project_, window_);
    page.OnTick(false);
    EXPECT_TRUE(LogExists());
    EXPECT_FALSE(project_.modified);
    EXPECT_EQ(project_.schematicDesign, "");
    EXPECT_TRUE(window_.calls.empty());
}

TEST_F(DesignLogWatcherTest, NamesAreTakenOverPassAfterPassUntilTheLogGoes) {
    WriteLog("a,b,1,c,C:\\amp.tssch\r\na,b,4,c,C:\\amp.ddf\r\n");
    CDesignManager page(settings_, project_, window_);
    for (int pass = 0; pass < 2; ++pass) {
        project_ = ProjectData{};
        page.OnTick(false);
        EXPECT_TRUE(project_.modified);
        EXPECT_EQ(project_.schematicDesign, "C:\\amp.tssch");
        EXPECT_EQ(project_.boardDesign, "C:\\amp.ddf");
        EXPECT_TRUE(LogExists());
    }
    EXPECT_TRUE(window_.calls.empty());

    // The log goes: nothing is read, the project keeps what it has.
    DeleteFileA(log_.c_str());
    project_.schematicDesign = "C:\\own.tssch";
    page.OnTick(false);
    EXPECT_EQ(project_.schematicDesign, "C:\\own.tssch");
}

TEST_F(DesignLogWatcherTest, AWarningShowsTheDesignManagerPageInFront) {
    WriteLog("a,b,3,c,C:\\amp.ddf\r\na,b,6,c,-\r\n");
    CDesignManager page(settings_, project_, window_);
    page.OnTick(false);
    EXPECT_EQ(window_.calls, (std::vector<std::string>{"SelectPage 1", "BringToFront"}));
    EXPECT_EQ(project_.boardDesign, "C:\\amp.ddf");
    EXPECT_FALSE(LogExists());
}

TEST_F(DesignLogWatcherTest, AResetDeletesTheLogAndTakesNothingOver) {
    WriteLog("a,b,1,c,C:\\amp.tssch\r\na,b,5,c,-\r\na,b,24,c,-\r\n");
    CDesignManager page(settings_, project_, window_);
    page.OnTick(false);
    EXPECT_FALSE(LogExists());
    EXPECT_TRUE(project_.modified);
    EXPECT_EQ(project_.schematicDesign, "");
    EXPECT_EQ(project_.boardDesign, "");
    EXPECT_TRUE(window_.calls.empty());
}

TEST_F(DesignLogWatcherTest, TheLogFollowedIsTheOneNamedWhenTheWindowWasBuilt) {
    CDesignManager page(settings_, project_, window_);
    const std::string other = log_ + ".other";
    settings_.logFile = other;
    std::ofstream(other, std::ios::binary) << "a,b,1,c,C:\\other.tssch\r\n";
    WriteLog("a,b,1,c,C:\\amp.tssch\r\n");
    page.OnTick(false);
    EXPECT_EQ(project_.schematicDesign, "C:\\amp.tssch");
    DeleteFileA(other.c_str());
}

} // namespace
