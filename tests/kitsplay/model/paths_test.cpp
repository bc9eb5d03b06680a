/*
 * Checks how a typed argument, a default folder and an extension are joined into one path, and how
 * the extension of a finished path is exchanged. Both functions write into a buffer of the caller
 * and return false when the result would be too long. The test bodies are shared by the platforms,
 * while _WIN32 picks the rows and the length limits, so a changed rule may need its row changed in
 * both branches. The tests work on strings alone and create no files.
 */
#include "model/paths.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

struct MakePathCase {
    const char* arg;
    // Used only when arg names no folder (on Windows, no drive either): "lib1" in "PXLIB" gives
    // PXLIB/lib1.lib, but "/srv/parts/big" stays where it is. An empty default adds no separator,
    // and one that already ends in a separator gets no second.
    const char* default_dir;
    const char* ext;
    // When false, ext is added only to a name without an extension, so lib1.l55 stays as it is;
    // when true it replaces the one typed, giving lib1.ddf. A bare dot at the end counts as an
    // extension: "lib1." is kept without force.
    bool force;
    const char* expected;
};

// The fields are wrapped in std::string because googletest prints a plain char pointer with its
// address. The rows have no names, only numbers that shift when one is inserted, so this text is
// what identifies a failing row.
void PrintTo(const MakePathCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::string(c.arg)) << " in "
         << testing::PrintToString(std::string(c.default_dir)) << " with "
         << testing::PrintToString(std::string(c.ext)) << (c.force ? " forced" : "");
}

class MakePathSplitsAndJoins : public testing::TestWithParam<MakePathCase> {};

TEST_P(MakePathSplitsAndJoins, Builds) {
    const MakePathCase& c = GetParam();
    // MakePath is given no size, so the buffer must have room for the longest path and its closing
    // null.
    char dest[kPathRoom];
    // ASSERT ends the case on a refusal, since there is then no path to compare.
    ASSERT_TRUE(MakePath(dest, c.arg, c.default_dir, c.ext, c.force)) << c.arg;
    EXPECT_STREQ(dest, c.expected) << c.arg;
}

#ifdef _WIN32
// The DOS rules: names cut to 8, extensions to a dot and 3, folders to 65.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakePathSplitsAndJoins,
    testing::Values(
        // A bare name goes into the default folder.
        MakePathCase{"LIB1", "PXLIB", "lib", false, "PXLIB\\LIB1.lib"},
        MakePathCase{"LIB1", "PCBS", "ddf", true, "PCBS\\LIB1.ddf"},
        MakePathCase{"LIB1.L55", "PXLIB", "lib", false, "PXLIB\\LIB1.L55"},
        MakePathCase{"LIB1.L55", "PCBS", "ddf", true, "PCBS\\LIB1.ddf"},
        // A drive or a folder keeps the file where it is.
        MakePathCase{"A:\\PARTS\\LIB1.L55", "PXLIB", "lib", false, "A:\\PARTS\\LIB1.L55"},
        MakePathCase{"A:\\PARTS\\LIB1.L55", "PCBS", "ddf", true, "A:\\PARTS\\LIB1.ddf"},
        MakePathCase{"A:LIB1", "PXLIB", "lib", false, "A:LIB1.lib"},
        MakePathCase{"PARTS/LIB1", "PXLIB", "lib", false, "PARTS/LIB1.lib"},
        MakePathCase{"\\LIB1", "PXLIB", "lib", false, "\\LIB1.lib"},
        MakePathCase{"..\\LIBS.OLD\\LIB1", "X", "lib", false, "..\\LIBS.OLD\\LIB1.lib"},
        // Leading blanks go; names are cut to 8, extensions to a dot and 3.
        MakePathCase{"   LIB1", "PXLIB", "lib", false, "PXLIB\\LIB1.lib"},
        MakePathCase{"VERYLONGNAME.LIBRARY", "PXLIB", "lib", false, "PXLIB\\VERYLONG.LIB"},
        MakePathCase{"A.B.C", "D", "lib", false, "D\\A.B.C"},
        MakePathCase{"A.B.C", "D", "ddf", true, "D\\A.B.ddf"},
        MakePathCase{"LIB1.", "PXLIB", "lib", false, "PXLIB\\LIB1."},
        // The given extension may bring its own dot.
        MakePathCase{"LIB1", "PXLIB", ".lib", false, "PXLIB\\LIB1.lib"},
        // A default folder that is empty or ends in a separator.
        MakePathCase{"LIB1", "", "sch", true, "LIB1.sch"},
        MakePathCase{"LIB1", "D:\\PARTS\\", "lib", false, "D:\\PARTS\\LIB1.lib"},
        MakePathCase{"LIB1", "D:/PARTS/", "lib", false, "D:/PARTS/LIB1.lib"},
        MakePathCase{"", "PXLIB", "lib", false, "PXLIB\\.lib"},
        // A folder is cut to 65 characters.
        MakePathCase{
            "C:\\AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\\"
            "LIB1",
            "X", "lib", false,
            "C:\\AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\\LIB1.lib"}));
#else
// Names as Linux has them: nothing cut, "/" between the components, the
// extension after the last dot of the last component, no drives.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakePathSplitsAndJoins,
    testing::Values(MakePathCase{"lib1", "PXLIB", "lib", false, "PXLIB/lib1.lib"},
                    MakePathCase{"Lib1", "PCBS", "ddf", true, "PCBS/Lib1.ddf"},
                    MakePathCase{"lib1.l55", "PXLIB", "lib", false, "PXLIB/lib1.l55"},
                    MakePathCase{"lib1.l55", "PCBS", "ddf", true, "PCBS/lib1.ddf"},
                    MakePathCase{"parts\\lib1.L55", "PXLIB", "lib", false, "parts/lib1.L55"},
                    MakePathCase{"old parts/my_long_library_name.lib", "PCBS", "ddf", true,
                                 "old parts/my_long_library_name.ddf"},
                    MakePathCase{"/srv/parts/big", "PXLIB", "lib", false, "/srv/parts/big.lib"},
                    MakePathCase{"../libs.old/lib1", "X", "lib", false, "../libs.old/lib1.lib"},
                    MakePathCase{"a:lib1", "PXLIB", "lib", false, "PXLIB/a:lib1.lib"},
                    MakePathCase{"   lib1", "PXLIB", "lib", false, "PXLIB/lib1.lib"},
                    MakePathCase{"resistors.library", "PXLIB", "lib", false,
                                 "PXLIB/resistors.library"},
                    MakePathCase{"a.b.c", "D", "ddf", true, "D/a.b.ddf"},
                    MakePathCase{"lib1.", "PXLIB", "lib", false, "PXLIB/lib1."},
                    MakePathCase{"lib1", "PXLIB", ".lib", false, "PXLIB/lib1.lib"},
                    MakePathCase{"lib1", "", "sch", true, "lib1.sch"},
                    MakePathCase{"lib1", "my parts\\", "lib", false, "my parts/lib1.lib"},
                    MakePathCase{"lib1", "/srv/parts/", "lib", false, "/srv/parts/lib1.lib"},
                    MakePathCase{"", "PXLIB", "lib", false, "PXLIB/.lib"}));
#endif

#ifdef _WIN32
TEST(MakePath, RefusesAPathLongerThan80Characters) {
    // 76 + "\" + "LIB1" + ".lib" = 85, five over the limit.
    const std::string folder_76(76, 'F');
    // Filled beforehand so that the check for an empty string proves the refusal cleared it.
    char dest[kPathRoom] = "stale";
    EXPECT_FALSE(MakePath(dest, "LIB1", folder_76.c_str(), "lib", false));
    EXPECT_STREQ(dest, "");
    const std::string folder_71(71, 'F'); // 71 + "\" + "LIB1" + ".lib" = 80
    // The cut to 65 characters applies to a folder typed in the argument; this default folder of
    // 71 is joined whole.
    ASSERT_TRUE(MakePath(dest, "LIB1", folder_71.c_str(), "lib", false));
    EXPECT_EQ(std::string(dest), folder_71 + "\\LIB1.lib");
    // Even with no extension the folder, the separator and "L" make 82.
    const std::string folder_80(80, 'F');
    EXPECT_FALSE(MakePath(dest, "L", folder_80.c_str(), "", false));
}
#else
TEST(MakePath, TakesPathsUpToTheSystemsLimit) {
    // PATH_MAX counts the closing null, so the longest string is one shorter.
    EXPECT_EQ(kPathMax, PATH_MAX - 1);
    // 200 + "/" + 100 + ".lib" = 305 characters, far beyond the 80 of the Windows build. The
    // argument has a folder, so the default "X" must not appear.
    const std::string folder(200, 'f'), name(100, 'n');
    char dest[kPathRoom];
    ASSERT_TRUE(MakePath(dest, (folder + "/" + name).c_str(), "X", "lib", false));
    EXPECT_EQ(std::string(dest), folder + "/" + name + ".lib");
    // The empty default folder adds nothing, so the four characters of ".lib" bring the result to
    // exactly kPathMax. One more "f" is then refused.
    const std::string longest(kPathMax - 4, 'f'); // with ".lib"
    ASSERT_TRUE(MakePath(dest, longest.c_str(), "", "lib", false));
    EXPECT_EQ(std::string(dest).size(), static_cast<size_t>(kPathMax));
    EXPECT_FALSE(MakePath(dest, (longest + "x").c_str(), "", "lib", false));
    // dest still held the longest path from the call before, so an empty string here shows that a
    // refusal wipes an earlier result.
    EXPECT_STREQ(dest, "");
}
#endif

struct ExtensionCase {
    const char* path;
    const char* ext;
    const char* expected;
};

void PrintTo(const ExtensionCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::string(c.path)) << " with "
         << testing::PrintToString(std::string(c.ext));
}

class SetExtensionReplaces : public testing::TestWithParam<ExtensionCase> {};

TEST_P(SetExtensionReplaces, FromTheFirstDotOfTheName) {
    const ExtensionCase& c = GetParam();
    char dest[kPathRoom];
    ASSERT_TRUE(SetExtension(dest, c.path, c.ext));
    EXPECT_STREQ(dest, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetExtensionReplaces,
    testing::Values(ExtensionCase{"SCH\\LIB1.sch", ".S$$", "SCH\\LIB1.S$$"},
                    ExtensionCase{"A:\\P.Q\\LIB1.ddf", ".D$$", "A:\\P.Q\\LIB1.D$$"},
                    ExtensionCase{"LIB1", ".D$$", "LIB1.D$$"},
#ifdef _WIN32
                    ExtensionCase{"A.B.C", ".X", "A.X"}, ExtensionCase{"A:B.C", ".X", "A:B.X"},
#else
                    ExtensionCase{"a.b.c", ".X", "a.b.X"},
                    ExtensionCase{"old parts/my.long.ddf", ".D$$", "old parts/my.long.D$$"},
#endif
                    ExtensionCase{"DIR/B", ".X", "DIR/B.X"}));

TEST(SetExtension, RefusesAResultLongerThanAPath) {
    // The path is exactly kPathMax long, and the length of the result decides: ".S$$" for ".s"
    // makes it two too long, while ".S" keeps the length and is accepted.
    const std::string path = std::string(kPathMax - 2, 'P') + ".s";
    char dest[kPathRoom];
    EXPECT_FALSE(SetExtension(dest, path.c_str(), ".S$$"));
    EXPECT_TRUE(SetExtension(dest, path.c_str(), ".S"));
}

} // namespace
