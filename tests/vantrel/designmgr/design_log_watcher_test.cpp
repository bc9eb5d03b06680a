// The watcher's pass from the log on disk to the project and the main
// window, with a main window that notes what it is asked to do.
#include "designmgr/design_log_file.h"
#include "designmgr/design_manager_page.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/shell_window.h"
#include "common/suite_settings.h"
#include "projects/project_data.h"
#include "sparse_file.h"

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
    void TearDown() override {
        SetFileAttributesA(log_.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(log_.c_str());
    }

    void WriteLog(const std::string& text, std::ios::openmode mode = std::ios::trunc) {
        SetFileAttributesA(log_.c_str(), FILE_ATTRIBUTE_NORMAL);
        std::ofstream(log_, std::ios::binary | mode) << text;
    }
    // A read-only log, which the shell reads but cannot delete.
    void KeepLog() { SetFileAttributesA(log_.c_str(), FILE_ATTRIBUTE_READONLY); }
    // A watcher whose results lines are noted in results_.
    std::unique_ptr<CDesignLogWatcher> Watcher() {
        return std::make_unique<CDesignLogWatcher>(
            settings_, project_, window_,
            [this](const std::string& text) { results_.push_back(text); });
    }
    bool LogExists() const { return GetFileAttributesA(log_.c_str()) != INVALID_FILE_ATTRIBUTES; }

    const std::string log_ =
        (std::filesystem::temp_directory_path() / "vantrel_watcher_test.txt").string();
    SuiteSettings settings_;
    ProjectData project_;
    NotingWindow window_;
    std::vector<std::string> results_;
};

TEST_F(DesignLogWatcherTest, SwitchedOffItNeitherReadsNorDeletes) {
    settings_.designManagerActive = false;
    // The first record is one that the next test shows being taken over, so the unchanged project
    // is due to the switch.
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
        // Assigning clears the values but keeps the object the page was given, so names found
        // after the second pass were read from the log again and are not left from the first.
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
    // A name the log did not contain: had the page remembered C:\amp.tssch and set it again, it
    // would show here.
    project_.schematicDesign = "C:\\own.tssch";
    page.OnTick(false);
    EXPECT_EQ(project_.schematicDesign, "C:\\own.tssch");
}

TEST_F(DesignLogWatcherTest, AWarningShowsTheDesignManagerPageInFront) {
    WriteLog("a,b,3,c,C:\\amp.ddf\r\na,b,6,c,-\r\n");
    CDesignManager page(settings_, project_, window_);
    page.OnTick(false);
    // Comparing the whole vector fixes the order and also rules out further calls, such as
    // UpdateTitle.
    EXPECT_EQ(window_.calls, (std::vector<std::string>{"SelectPage 1", "BringToFront"}));
    EXPECT_EQ(project_.boardDesign, "C:\\amp.ddf");
    // Unlike a pass with names alone, this one removes the log, so the next tick does not meet the
    // same warning.
    EXPECT_FALSE(LogExists());
}

TEST_F(DesignLogWatcherTest, AResetDeletesTheLogAndTakesNothingOver) {
    WriteLog("a,b,1,c,C:\\amp.tssch\r\na,b,5,c,-\r\na,b,24,c,-\r\n");
    CDesignManager page(settings_, project_, window_);
    page.OnTick(false);
    EXPECT_FALSE(LogExists());
    // The project is marked modified although both names stay empty, so the flag is no sign that a
    // name was taken over.
    EXPECT_TRUE(project_.modified);
    EXPECT_EQ(project_.schematicDesign, "");
    EXPECT_EQ(project_.boardDesign, "");
    EXPECT_TRUE(window_.calls.empty());
}

TEST_F(DesignLogWatcherTest, TheLogFollowedIsTheOneNamedWhenTheWindowWasBuilt) {
    CDesignManager page(settings_, project_, window_);
    const std::string other = log_ + ".other";
    // The setting changes after the page is built, and both files exist with different names in
    // them, so the design name tells which file was read.
    settings_.logFile = other;
    std::ofstream(other, std::ios::binary) << "a,b,1,c,C:\\other.tssch\r\n";
    WriteLog("a,b,1,c,C:\\amp.tssch\r\n");
    page.OnTick(false);
    EXPECT_EQ(project_.schematicDesign, "C:\\amp.tssch");
    DeleteFileA(other.c_str());
}

const std::string kCheckErrors =
    "Your board design is not checked or still contains errors. Please run the Connectivity "
    "Check!";

// A log that cannot be deleted is found again every second: its warning
// comes to the front once, with a note that the log stays, and only lines
// appended to it since count.
TEST_F(DesignLogWatcherTest, ALogThatCannotBeDeletedIsActedOnOnce) {
    WriteLog("a,b,12,c,-\r\n");
    KeepLog();
    const auto watcher = Watcher();
    for (int pass = 0; pass < 3; ++pass)
        watcher->CheckDesignLog();
    EXPECT_EQ(window_.calls, (std::vector<std::string>{"SelectPage 1", "BringToFront"}));
    EXPECT_EQ(results_, (std::vector<std::string>{"", kCheckErrors,
                                                  kCheckErrors + "\n" + kLogNotDeletedNote}));
    EXPECT_TRUE(LogExists());

    // A line appended meanwhile is a new request; the note is not repeated.
    WriteLog("a,b,6,c,-\r\n", std::ios::app);
    KeepLog();
    window_.calls.clear();
    results_.clear();
    watcher->CheckDesignLog();
    watcher->CheckDesignLog();
    EXPECT_EQ(window_.calls, (std::vector<std::string>{"SelectPage 1", "BringToFront"}));
    const std::string notChecked =
        "Your board design is not checked. Please run the DRC and/ or Connectivity Check first!";
    EXPECT_EQ(results_, (std::vector<std::string>{"", notChecked}));

    // Once it can go, it goes; a new log that cannot is noted again.
    SetFileAttributesA(log_.c_str(), FILE_ATTRIBUTE_NORMAL);
    WriteLog("a,b,12,c,-\r\n");
    watcher->CheckDesignLog();
    EXPECT_FALSE(LogExists());
    watcher->CheckDesignLog();
    WriteLog("a,b,12,c,-\r\n");
    KeepLog();
    results_.clear();
    watcher->CheckDesignLog();
    EXPECT_EQ(results_, (std::vector<std::string>{"", kCheckErrors,
                                                  kCheckErrors + "\n" + kLogNotDeletedNote}));
}

// Names alone are taken over every second as before, also from a log that
// cannot be deleted.
TEST_F(DesignLogWatcherTest, NamesFromALogThatCannotBeDeletedCountEverySecond) {
    WriteLog("a,b,1,c,C:\\amp.tssch\r\n");
    KeepLog();
    const auto watcher = Watcher();
    for (int pass = 0; pass < 2; ++pass) {
        project_ = ProjectData{};
        watcher->CheckDesignLog();
        EXPECT_TRUE(project_.modified);
        EXPECT_EQ(project_.schematicDesign, "C:\\amp.tssch");
    }
    EXPECT_EQ(results_, (std::vector<std::string>{"", ""}));
}

// A log larger than the limit is never read: deleted with a note, or, when
// it cannot be deleted, noted once and left.
TEST_F(DesignLogWatcherTest, ALogLargerThanTheLimitIsNotRead) {
    const auto watcher = Watcher();
    ASSERT_TRUE(WriteSparseFile(log_, uint64_t{64} << 30));
    watcher->CheckDesignLog();
    EXPECT_FALSE(LogExists());
    EXPECT_EQ(results_, std::vector<std::string>{kLogTooLargeDeletedNote});

    results_.clear();
    ASSERT_TRUE(WriteSparseFile(log_, kDesignLogLimit + 1));
    KeepLog();
    for (int pass = 0; pass < 3; ++pass)
        watcher->CheckDesignLog();
    EXPECT_TRUE(LogExists());
    EXPECT_EQ(results_, std::vector<std::string>{kLogTooLargeNote});
    EXPECT_FALSE(project_.modified);
    EXPECT_TRUE(window_.calls.empty());
}

} // namespace
