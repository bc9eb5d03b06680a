/*
 * Tests the helpers that take paths apart and put them together again: SplitPath and the functions
 * for the folder, file name, extension and trailing backslash. SplitPath loses nothing: drive,
 * folder with its closing separator, name, and extension with its dot join up to the original
 * path. Several cases pass a code page, because in a double-byte one a backslash byte may be the
 * second half of a character and must not count as a separator.
 */
#include "common/path_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Code page 932: 0x95 0x5C is one character whose second byte is a backslash,
// 0x83 0x5C another; 0x82 0xA0 is one without such a byte.
constexpr unsigned kJapanese = 932;
const std::string kHyou = "\x95\x5C";
const std::string kSo = "\x83\x5C";

// The cases fill PathParts by position, in the order drive, folder, name, extension.
struct SplitCase {
    std::string path;
    PathParts expected;
    unsigned codePage;
};

class SplitPathTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitPathTest, GivesDriveFolderNameAndExtension) {
    const auto& c = GetParam();
    const auto parts = SplitPath(c.path, c.codePage);
    EXPECT_EQ(parts.drive, c.expected.drive);
    EXPECT_EQ(parts.folder, c.expected.folder);
    EXPECT_EQ(parts.name, c.expected.name);
    EXPECT_EQ(parts.extension, c.expected.extension);
}

// Both kinds of slash separate, and the last dot after the last separator starts the extension:
// archive.tar.gz gives archive.tar and .gz, while the dot in My.Designs stays in the folder. A
// drive needs a character before the colon, so :x is all name. A network path has no drive; its
// server and share belong to the folder.
INSTANTIATE_TEST_SUITE_P(
    Paths, SplitPathTest,
    testing::Values(
        SplitCase{"C:\\Designs\\board1.tsp", {"C:", "\\Designs\\", "board1", ".tsp"}, 1252},
        SplitCase{"board1.tsp", {"", "", "board1", ".tsp"}, 1252},
        SplitCase{"C:board1.tsp", {"C:", "", "board1", ".tsp"}, 1252},
        SplitCase{"C:\\Designs\\", {"C:", "\\Designs\\", "", ""}, 1252},
        SplitCase{"C:\\My.Designs\\amp", {"C:", "\\My.Designs\\", "amp", ""}, 1252},
        SplitCase{"archive.tar.gz", {"", "", "archive.tar", ".gz"}, 1252},
        SplitCase{"C:/mixed\\sep/a.b", {"C:", "/mixed\\sep/", "a", ".b"}, 1252},
        SplitCase{"\\\\server\\share\\x.", {"", "\\\\server\\share\\", "x", "."}, 1252},
        SplitCase{"", {"", "", "", ""}, 1252}, SplitCase{"C", {"", "", "C", ""}, 1252},
        SplitCase{":x", {"", "", ":x", ""}, 1252},
        // The second byte of a double-byte character is no separator.
        SplitCase{"C:\\" + kHyou + "\\" + kSo + ".sch",
                  {"C:", "\\" + kHyou + "\\", kSo, ".sch"},
                  kJapanese},
        SplitCase{"C:\\" + kHyou, {"C:", "\\", kHyou, ""}, kJapanese},
        SplitCase{kSo + kSo, {"", "", kSo + kSo, ""}, kJapanese},
        // The same bytes read in a single-byte code page do split.
        SplitCase{"C:\\" + kHyou, {"C:", "\\\x95\\", "", ""}, 1252},
        // A lead byte at the very end stands alone.
        SplitCase{"a\\\x95", {"", "a\\", "\x95", ""}, kJapanese}));

TEST(PathHelpersTest, DirectoryOfKeepsDriveAndFolder) {
    EXPECT_EQ(DirectoryOf("C:\\Designs\\board1.tsp"), "C:\\Designs\\");
    EXPECT_EQ(DirectoryOf("board1.tsp"), "");
    EXPECT_EQ(DirectoryOf("C:board1.tsp"), "C:");
    EXPECT_EQ(DirectoryOf("C:\\" + kHyou + "\\" + kSo, kJapanese), "C:\\" + kHyou + "\\");
}

TEST(PathHelpersTest, FileNameOfKeepsNameAndExtension) {
    EXPECT_EQ(FileNameOf("C:\\Designs\\board1.tsp"), "board1.tsp");
    EXPECT_EQ(FileNameOf("C:\\Designs\\"), "");
    EXPECT_EQ(FileNameOf("C:\\" + kHyou + ".tsp", kJapanese), kHyou + ".tsp");
}

// Where there is no extension to replace, the new one is appended, so even an empty path comes
// back as .DDF and not empty.
TEST(PathHelpersTest, ChangeExtensionReplacesOnlyTheLastExtensionOfTheName) {
    EXPECT_EQ(ChangeExtension("C:\\Designs\\amp.sch", ".DDF"), "C:\\Designs\\amp.DDF");
    EXPECT_EQ(ChangeExtension("C:\\My.Designs\\amp", ".DDF"), "C:\\My.Designs\\amp.DDF");
    EXPECT_EQ(ChangeExtension("", ".DDF"), ".DDF");
    EXPECT_EQ(ChangeExtension("archive.tar.gz", ".l55"), "archive.tar.l55");
    EXPECT_EQ(PathWithoutExtension("C:\\Designs\\amp.sch"), "C:\\Designs\\amp");
    EXPECT_EQ(ChangeExtension("C:\\" + kSo + "\\amp.sch", ".DDF", kJapanese),
              "C:\\" + kSo + "\\amp.DDF");
}

// The whole path has 304 + 300 + 4 = 608 characters, far beyond MAX_PATH (260), so a helper with
// fixed buffers of that size would cut it.
TEST(PathHelpersTest, LongPathsAreKeptWhole) {
    const std::string folder = "C:\\" + std::string(300, 'f') + "\\";
    const std::string name(300, 'n');
    const auto parts = SplitPath(folder + name + ".ext");
    // substr(2) drops C:, which SplitPath gives separately as the drive.
    EXPECT_EQ(parts.folder, folder.substr(2));
    EXPECT_EQ(parts.name, name);
    EXPECT_EQ(ChangeExtension(folder + name + ".ext", ".DDF"), folder + name + ".DDF");
}

// Only a backslash counts as the trailing one, so C:/Suite/ still gets one. An empty path stays
// empty, since a lone backslash would name the root of the current drive.
TEST(PathHelpersTest, WithTrailingBackslashAppendsExactlyOne) {
    EXPECT_EQ(WithTrailingBackslash("C:\\Suite"), "C:\\Suite\\");
    EXPECT_EQ(WithTrailingBackslash("C:\\Suite\\"), "C:\\Suite\\");
    EXPECT_EQ(WithTrailingBackslash("C:"), "C:\\");
    EXPECT_EQ(WithTrailingBackslash(""), "");
    EXPECT_EQ(WithTrailingBackslash("C:/Suite/"), "C:/Suite/\\");
    // Ends with the second byte of a character, not with a backslash.
    EXPECT_EQ(WithTrailingBackslash("C:\\" + kHyou, kJapanese), "C:\\" + kHyou + "\\");
    EXPECT_EQ(WithTrailingBackslash("C:\\" + kHyou + "\\", kJapanese), "C:\\" + kHyou + "\\");
    // In code page 1252 the last byte is a backslash of its own, so nothing is added.
    EXPECT_EQ(WithTrailingBackslash("C:\\" + kHyou, 1252), "C:\\" + kHyou);
}

} // namespace
