/*
 * Checks the list of recently used project files and the text shown for an entry in a menu. The
 * list keeps the newest path at position 0, within a fixed size, and notes whether it has changed.
 * The menu text is built from a position, a path and the current folder; long paths are shortened
 * in the manner that the AbbreviatePath cases show with explicit limits.
 */
#include "framework/recent_file_list.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Entries(const CRecentFileList& list) {
    std::vector<std::string> entries;
    for (size_t n = 0; n < list.size(); ++n)
        entries.push_back(list[n]);
    return entries;
}

TEST(RecentFileListTest, NewestFirstAndADuplicateMovesToTheTop) {
    CRecentFileList list(9);
    list.Add("C:\\p\\a.tsp");
    list.Add("C:\\p\\b.tsp");
    // Paths are compared without regard to case, and the spelling added last is the one kept.
    list.Add("c:\\P\\A.TSP");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"c:\\P\\A.TSP", "C:\\p\\b.tsp"}));
}

TEST(RecentFileListTest, TenProjectsLeaveTheLastNine) {
    CRecentFileList list(9);
    for (int i = 1; i <= 10; ++i)
        list.Add("C:\\p\\" + std::to_string(i) + ".tsp");
    ASSERT_EQ(list.size(), 9u);
    // The first path added is the one pushed out: 10 is at position 0 and 2 at position 8.
    EXPECT_EQ(list[0], "C:\\p\\10.tsp");
    EXPECT_EQ(list[8], "C:\\p\\2.tsp");
}

TEST(RecentFileListTest, RemoveTakesOutOneEntryAndIgnoresNumbersBeyondTheList) {
    CRecentFileList list(9);
    list.Add("C:\\a.tsp");
    list.Add("C:\\b.tsp");
    list.Add("C:\\c.tsp");
    list.Remove(1);
    // Two entries are left, so 5 lies beyond the end and the call has no effect.
    list.Remove(5);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"C:\\c.tsp", "C:\\a.tsp"}));
}

TEST(RecentFileListTest, NothingChangesWithoutAnEntryAddedOrRemoved) {
    CRecentFileList list(9);
    EXPECT_FALSE(list.Changed());
    // Neither removing from an empty list nor adding an empty path counts as a change.
    list.Remove(0);
    list.Add("");
    EXPECT_FALSE(list.Changed());
    list.Add("C:\\a.tsp");
    EXPECT_TRUE(list.Changed());
}

TEST(RecentFileListTest, AnEmptyPathIsNotListed) {
    CRecentFileList list(9);
    list.Add("");
    EXPECT_EQ(list.size(), 0u);
}

// The position n counts from 0 while the text shows n + 1, after the & that marks the menu's
// access key. An & in the path itself is doubled so that it shows as one.
struct MenuTextCase {
    size_t n;
    const char* path;
    const char* currentFolder;
    const char* text;
};

class RecentFileMenuTextTest : public testing::TestWithParam<MenuTextCase> {};

TEST_P(RecentFileMenuTextTest, Shows) {
    const MenuTextCase& c = GetParam();
    EXPECT_EQ(RecentFileMenuText(c.n, c.path, c.currentFolder), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RecentFileMenuTextTest,
    testing::Values(MenuTextCase{0, "C:\\Designs\\board1.tsp", "C:\\Designs\\", "&1 board1.tsp"},
                    MenuTextCase{0, "C:\\Designs\\board1.tsp", "c:\\designs\\", "&1 board1.tsp"},
                    // The system gives the current folder without its trailing backslash.
                    MenuTextCase{0, "C:\\Designs\\board1.tsp", "C:\\Designs", "&1 board1.tsp"},
                    MenuTextCase{0, "C:\\Designs\\Old\\board1.tsp", "C:\\Designs",
                                 "&1 C:\\Designs\\Old\\board1.tsp"},
                    MenuTextCase{8, "C:\\Designs\\board1.tsp", "C:\\Other\\",
                                 "&9 C:\\Designs\\board1.tsp"},
                    MenuTextCase{1, "C:\\R&D\\a&b.tsp", "C:\\", "&2 C:\\R&&D\\a&&b.tsp"},
                    MenuTextCase{2, "C:\\Projects\\Customer\\Amplifier\\Rev2\\amp.tsp", "C:\\",
                                 "&3 C:\\Projects\\...\\Rev2\\amp.tsp"}));

TEST(AbbreviatePathTest, KeepsTheHeadAndAsMuchOfTheTailAsFits) {
    const std::string path = "C:\\Projects\\Customer\\Amplifier\\Rev2\\amp.tsp";
    EXPECT_EQ(AbbreviatePath(path, path.size()), path);
    // The whole path has 43 characters. Dropping Customer gives 38, which fits 40; for a limit of
    // 30 Amplifier goes as well, giving 28.
    EXPECT_EQ(AbbreviatePath(path, 40), "C:\\Projects\\...\\Amplifier\\Rev2\\amp.tsp");
    EXPECT_EQ(AbbreviatePath(path, 30), "C:\\Projects\\...\\Rev2\\amp.tsp");
    // The file name is never cut, even when nothing else fits.
    EXPECT_EQ(AbbreviatePath(path, 10), "C:\\Projects\\...\\amp.tsp");
    // With no folder to drop the path stays whole.
    EXPECT_EQ(AbbreviatePath("C:\\averyveryverylongname.tsp", 10), "C:\\averyveryverylongname.tsp");
}

} // namespace
