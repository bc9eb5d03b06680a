#include "support/path_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

TEST_F(PathLookUp, EntriesAndNames) {
    EXPECT_EQ(EntryAt(folder_.File("pxlib/Sub/lib1.lib")), PathEntry::kOther);
    EXPECT_EQ(EntryAt(folder_.File("pxlib")), PathEntry::kOther);
    EXPECT_EQ(EntryAt(folder_.File("dangling")), PathEntry::kLink);
    EXPECT_EQ(EntryAt(folder_.File("none")), PathEntry::kNone);
    EXPECT_EQ(EntryAt(folder_.File("pxlib/Sub/lib1.lib/under")), PathEntry::kNone);
    std::vector<std::string> names = NamesIn(folder_.File("case"));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"LIB.LIB", "lib.lib"}));
    EXPECT_TRUE(NamesIn(folder_.File("none")).empty());
}

// One lookup answers every path as LookUpPath does, reading each folder
// once: what appears later is not seen by it, and is by a fresh one.
TEST_F(PathLookUp, ALookupKeepsWhatItSaw) {
    PathLookup lookup;
    std::string found;
    for (const char* path : {"PXLIB/SUB/NEW.DDF", "PXLIB/SUB/LIB1.LIB", "cAsE/lib.LIB"}) {
        std::string fresh;
        EXPECT_EQ(lookup.Find(folder_.File(path), found), LookUpPath(folder_.File(path), fresh));
        EXPECT_EQ(found, fresh) << path;
    }
    folder_.Write("pxlib/Sub/new.ddf", "");
    ASSERT_TRUE(lookup.Find(folder_.File("PXLIB/SUB/NEW.DDF"), found));
    EXPECT_EQ(found, folder_.File("pxlib/Sub/NEW.DDF"));
    ASSERT_TRUE(LookUpPath(folder_.File("PXLIB/SUB/NEW.DDF"), found));
    EXPECT_EQ(found, folder_.File("pxlib/Sub/new.ddf"));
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
