/*
 * Checks the limits on the length and characters of paths. UsablePath and PathInFolder give back
 * either the whole path or an empty string, never a shortened one, in these cases;
 * UsableDialogStart judges a folder and a file name separately. PathOf builds paths of an exact
 * length, so that cases can sit on both sides of a limit.
 */
#include "common/path_limits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A path of n characters: "C:\" and n - 3 letters.
std::string PathOf(size_t n) {
    // n must be at least 3: size_t is unsigned, so a smaller n would wrap round to a huge count.
    return "C:\\" + std::string(n - 3, 'p');
}

// The longest path kept has 259 characters, which is MAX_PATH (260) less the terminating null.
TEST(UsablePathTest, KeepsWhatFitsAndHasNoControlCharacter) {
    struct Case {
        std::string path;
        bool usable;
    } cases[] = {{"", true},           {"C:\\a.tsp", true},  {PathOf(259), true},
                 {PathOf(260), false}, {PathOf(400), false}, {"C:\\a\rb", false},
                 {"C:\\a\nb", false},  {"C:\\a\tb", false},  {"C:\\\x95\x5C.tsp", true}};
    for (const auto& c : cases)
        EXPECT_EQ(UsablePath(c.path), c.usable ? c.path : "") << c.path.size();
}

TEST(UsablePathTest, PathInFolderIsEmptyWhenTheWholeWouldNotFit) {
    EXPECT_EQ(PathInFolder("C:\\Suite\\", "Qlwin32.exe"), "C:\\Suite\\Qlwin32.exe");
    EXPECT_EQ(PathInFolder("", "Qlwin32.exe"), "Qlwin32.exe");
    // 247 characters, a backslash and the 11 of Qlwin32.exe make 259, which fits; one more makes
    // 260 and gives an empty result.
    EXPECT_EQ(PathInFolder(PathOf(247) + "\\", "Qlwin32.exe"), PathOf(247) + "\\Qlwin32.exe");
    EXPECT_EQ(PathInFolder(PathOf(248) + "\\", "Qlwin32.exe"), "");
}

// The length counts a closing backslash, present or not, and one character of a name: 257 + 1 + 1
// = 259 fits, 258 + 1 + 1 = 260 does not. A folder that is kept comes back as it was given,
// without an added backslash.
TEST(UsableDialogStartTest, AFolderNeedsRoomForAFileName) {
    struct Case {
        std::string folder;
        bool kept;
    } cases[] = {{"", true},
                 {"C:\\Projects\\", true},
                 {"C:\\Projects", true},
                 // 257 characters and a backslash leave room for one more.
                 {PathOf(257) + "\\", true},
                 {PathOf(257), true},
                 {PathOf(258) + "\\", false},
                 {PathOf(258), false},
                 {PathOf(259) + "\\", false},
                 {PathOf(260), false},
                 {"C:\\a\r\\", false}};
    for (const auto& c : cases)
        EXPECT_EQ(UsableDialogStart(c.folder).folder, c.kept ? c.folder : "") << c.folder.size();
}

// The longest name kept has 255 characters. A refused name is emptied on its own and the folder
// stays.
TEST(UsableDialogStartTest, ANameMustFitTheFileNameBuffer) {
    struct Case {
        std::string name;
        bool kept;
    } cases[] = {{"", true},
                 {"AMP.l55", true},
                 {PathOf(255), true},
                 {PathOf(256), false},
                 {"a\nb.l55", false}};
    for (const auto& c : cases) {
        const auto start = UsableDialogStart("C:\\Libs\\", c.name);
        EXPECT_EQ(start.name, c.kept ? c.name : "") << c.name.size();
        EXPECT_EQ(start.folder, "C:\\Libs\\");
    }
}

} // namespace
