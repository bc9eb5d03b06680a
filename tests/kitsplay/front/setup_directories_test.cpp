#include "front/setup_directories.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "common/run_program.h"
#include "common/stdout_capture.h"

namespace {

// Runs in a folder of its own and puts the folders back afterwards.
class SetupDirectories : public testing::Test {
  protected:
    void SetUp() override {
        saved_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.path());
        std::memcpy(saved_[0], SchLibDir, sizeof(SchLibDir));
        std::memcpy(saved_[1], SheetDir, sizeof(SheetDir));
        std::memcpy(saved_[2], BoardLibDir, sizeof(BoardLibDir));
        std::memcpy(saved_[3], DesignDir, sizeof(DesignDir));
    }
    void TearDown() override {
        std::filesystem::current_path(saved_cwd_);
        std::memcpy(SchLibDir, saved_[0], sizeof(SchLibDir));
        std::memcpy(SheetDir, saved_[1], sizeof(SheetDir));
        std::memcpy(BoardLibDir, saved_[2], sizeof(BoardLibDir));
        std::memcpy(DesignDir, saved_[3], sizeof(DesignDir));
    }
    // Reads for the mode; returns the console and the four folders.
    std::string Read(char mode) {
        StdoutCapture capture;
        ReadSetupDirectories(mode);
        return capture.Finish() + "|" + SchLibDir + "|" + SheetDir + "|" + BoardLibDir + "|" +
               DesignDir;
    }
    TempFolder folder_;

  private:
    std::filesystem::path saved_cwd_;
    char saved_[4][kPathMax + 1];
};

TEST_F(SetupDirectories, WithoutSetupFilesTheDefaultsLoseTheirBackslash) {
    EXPECT_EQ(Read('C'), "|QLLIB|SCH|PXLIB\\|PCBS\\");
    EXPECT_EQ(Read('B'), "|QLLIB|SCH|PXLIB|PCBS");
    EXPECT_EQ(Read('X'), "|QLLIB|SCH|PXLIB|PCBS");
}

TEST_F(SetupDirectories, SchematicSetupFile) {
    folder_.Write("QUILN.SET", "libpa = d:\\parts\\\\\nSCHPA=MY SHEETS\nDDFPA=IGNORED\n");
    EXPECT_EQ(Read('C'), "Reading QUILN.SET.\r\n\r\n|D:\\PARTS|MY_SHEETS|PXLIB\\|PCBS\\");
}

TEST_F(SetupDirectories, BoardSetupFileFoundWhateverItsCase) {
    folder_.Write("plexr.set", "LIBPA=\\\\\\\nSCHPA=IGNORED\nDDFPA=\n");
    EXPECT_EQ(Read('B'), "Reading PLEXR.SET.\r\n\r\n|QLLIB\\|SCH\\||");
}

TEST_F(SetupDirectories, ValuesAreCutTo80Characters) {
    folder_.Write("PLEXR.SET", "LIBPA=" + std::string(90, 'x') + "\n");
    Read('B');
    EXPECT_EQ(std::string(BoardLibDir), std::string(80, 'X'));
}

#ifndef _WIN32
TEST_F(SetupDirectories, NameThatCannotBeOpenedIsToldAndTheDefaultsStay) {
    std::filesystem::create_directory(folder_.File("QUILN.SET"));
    EXPECT_EQ(Read('C'), "\rSETUP-file QUILN.SET not found Reading QUILN.SET.\r\n\r\n"
                         "|QLLIB|SCH|PXLIB\\|PCBS\\");
}
#endif

} // namespace
