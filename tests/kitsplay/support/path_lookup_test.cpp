#include "support/path_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "common/run_program.h"

#ifndef _WIN32

namespace {

struct LookUpCase {
    const char* path; // in the folder
    bool found;
    const char* expected; // in the folder
};

// The folder holds pxlib/Sub/lib1.lib, twins Case/ and CASE/ with one file
// each, lib.lib beside LIB.LIB, and a symbolic link that leads nowhere.
class PathLookUp : public testing::Test {
  protected:
    void SetUp() override {
        folder_.Write("pxlib/Sub/lib1.lib", "");
        folder_.Write("Case/in.txt", "");
        folder_.Write("CASE/other.txt", "");
        folder_.Write("case/lib.lib", "");
        folder_.Write("case/LIB.LIB", "");
        std::filesystem::create_symlink("nowhere", folder_.File("dangling"));
    }
    TempFolder folder_;
};

TEST_F(PathLookUp, ExactFirstThenAnyLetterCase) {
    const LookUpCase cases[] = {
        {"pxlib/Sub/lib1.lib", true, "pxlib/Sub/lib1.lib"},
        {"PXLIB\\SUB\\LIB1.LIB", true, "pxlib/Sub/lib1.lib"},
        {"pxlib//sub\\\\Lib1.lib", true, "pxlib/Sub/lib1.lib"},
        {"PXLIB/./SUB/../Sub/lib1.lib", true, "pxlib/./Sub/../Sub/lib1.lib"},
        // A file to be made keeps its spelling, in the folder found.
        {"PXLIB/Sub/New.ddf", true, "pxlib/Sub/New.ddf"},
        // Exact spellings win; otherwise the smallest name in byte order.
        {"case/lib.lib", true, "case/lib.lib"},
        {"case/LIB.LIB", true, "case/LIB.LIB"},
        {"case/Lib.lib", true, "case/LIB.LIB"},
        {"Case/in.txt", true, "Case/in.txt"},
        {"CASE/other.txt", true, "CASE/other.txt"},
        {"cAsE/new.txt", true, "CASE/new.txt"},
        {"dangling", true, "dangling"},
        {"DANGLING", true, "dangling"},
        // A folder on the way that is not there is named.
        {"NOLIB/X.LIB", false, "NOLIB"},
        {"pxlib/none/deeper/x", false, "pxlib/none"},
    };
    for (const LookUpCase& c : cases) {
        std::string found;
        EXPECT_EQ(LookUpPath(folder_.path() + "/" + c.path, found), c.found) << c.path;
        EXPECT_EQ(found, folder_.File(c.expected)) << c.path;
    }
}

TEST_F(PathLookUp, RelativePathsAndNothing) {
    std::string found;
    EXPECT_FALSE(LookUpPath("", found));
    EXPECT_TRUE(LookUpPath(".", found));
    EXPECT_EQ(found, ".");
    EXPECT_TRUE(LookUpPath("/", found));
    EXPECT_EQ(found, "/");
}

} // namespace

#endif
