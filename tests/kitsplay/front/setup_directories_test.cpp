#include "front/setup_directories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/run_program.h"
#include "common/stdout_capture.h"
#include "model/paths.h"

namespace {

// Runs in a folder of its own; every read of a test goes into one plan's
// folders.
class SetupDirectories : public testing::Test {
  protected:
    void SetUp() override {
        saved_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.path());
    }
    void TearDown() override { std::filesystem::current_path(saved_cwd_); }
    // Reads for the mode; returns the console and the four folders.
    std::string Read(char mode) {
        StdoutCapture capture;
        ReadSetupDirectories(mode, folders_);
        return capture.Finish() + "|" + folders_.sch_lib_dir + "|" + folders_.sheet_dir + "|" +
               folders_.board_lib_dir + "|" + folders_.design_dir;
    }
    TempFolder folder_;
    SetupFolders folders_;

  private:
    std::filesystem::path saved_cwd_;
};

TEST_F(SetupDirectories, WithoutSetupFilesTheDefaultsLoseTheirBackslash) {
    EXPECT_EQ(Read('C'), "|QLLIB|SCH|PXLIB\\|PCBS\\");
    EXPECT_EQ(Read('B'), "|QLLIB|SCH|PXLIB|PCBS");
    EXPECT_EQ(Read('X'), "|QLLIB|SCH|PXLIB|PCBS");
}

// Upper-cased on Windows, spelled as written on Linux.
TEST_F(SetupDirectories, SchematicSetupFile) {
    folder_.Write("QUILN.SET", "libpa = d:\\parts\\\\\nSCHPA=My Sheets\nDDFPA=IGNORED\n");
#ifdef _WIN32
    EXPECT_EQ(Read('C'), "Reading QUILN.SET.\r\n\r\n|D:\\PARTS|MY_SHEETS|PXLIB\\|PCBS\\");
#else
    EXPECT_EQ(Read('C'), "Reading QUILN.SET.\r\n\r\n|d:\\parts|My_Sheets|PXLIB\\|PCBS\\");
#endif
}

TEST_F(SetupDirectories, BoardSetupFileFoundWhateverItsCase) {
    folder_.Write("plexr.set", "LIBPA=\\\\\\\nSCHPA=IGNORED\nDDFPA=\n");
    EXPECT_EQ(Read('B'), "Reading PLEXR.SET.\r\n\r\n|QLLIB\\|SCH\\||");
}

// A value longer than a folder may be is flagged with its keyword, also when
// its end was cut off by the reader; the longest one is not.
TEST_F(SetupDirectories, ValuesTooLongForAFolderAreFlagged) {
    const std::string longest(kSetupFolderMax, 'x');
    folder_.Write("PLEXR.SET", "LIBPA=" + longest + "\\\\\r\nDDFPA=" + longest + "y\r\n");
    Read('B');
    EXPECT_EQ(folders_.library_dir_too_long, nullptr);
    EXPECT_EQ(std::string(folders_.board_lib_dir), PathSpelling(longest.c_str()));
    EXPECT_STREQ(folders_.output_dir_too_long, "DDFPA");
    folder_.Write("QUILN.SET", "LIBPA=" + std::string(1 << 20, 'x') + "\r\nSCHPA=sch\r\n");
    Read('C');
    EXPECT_STREQ(folders_.library_dir_too_long, "LIBPA");
    EXPECT_EQ(folders_.output_dir_too_long, nullptr);
}

#ifndef _WIN32
TEST_F(SetupDirectories, NameThatCannotBeOpenedIsToldAndTheDefaultsStay) {
    std::filesystem::create_directory(folder_.File("QUILN.SET"));
    EXPECT_EQ(Read('C'), "\rSETUP-file QUILN.SET not found Reading QUILN.SET.\r\n\r\n"
                         "|QLLIB|SCH|PXLIB\\|PCBS\\");
}
#endif

} // namespace
