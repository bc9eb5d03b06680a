// The application object's per-user profile and the recent-file list in the
// real per-user registry, under a key of the test's own.

#include <gtest/gtest.h>

#include <functional>

#include "framework/win_app.h"

namespace {

const char kTestKey[] = "Tessaron Profile Test";

// Lets a test act from inside a running application: Run leads to InitInstance, which sets the
// registry key and then hands the application to the body.
class ProfileApp : public CWinApp {
  public:
    std::function<void(ProfileApp&)> body;

  protected:
    bool InitInstance() override {
        // Comes before the body, since the key decides where its profile calls read and write.
        SetRegistryKey(kTestKey);
        body(*this);
        // A changed list is still expected in the registry after this false, so saving it must not
        // depend on a successful start.
        return false;
    }
};

class ProfileTest : public testing::Test {
  protected:
    // Clearing before as well as after keeps entries from a run that was broken off out of the
    // test.
    void SetUp() override { RemoveTestKey(); }
    void TearDown() override { RemoveTestKey(); }
    static void RemoveTestKey() {
        RegDeleteTreeA(HKEY_CURRENT_USER, (std::string("Software\\") + kTestKey).c_str());
    }
    // Each call builds a new application object, so what a second Run reads has come from the
    // registry and not from memory.
    static void Run(std::function<void(ProfileApp&)> body) {
        ProfileApp app;
        app.body = std::move(body);
        app.Run(GetModuleHandleA(nullptr));
    }
};

TEST_F(ProfileTest, EntriesLieUnderTheKeyTheProgramAndTheSection) {
    Run([](ProfileApp& app) {
        EXPECT_EQ(app.GetProfileInt("Section", "Number", 7), 7);
        EXPECT_EQ(app.GetProfileString("Section", "Text", "none"), "none");
        EXPECT_TRUE(app.WriteProfileInt("Section", "Number", -3));
        EXPECT_TRUE(app.WriteProfileString("Section", "Text", "C:\\a b\\c.tsp"));
        EXPECT_EQ(app.GetProfileInt("Section", "Number", 7), -3);
        EXPECT_EQ(app.GetProfileString("Section", "Text"), "C:\\a b\\c.tsp");

        const std::string key =
            std::string("Software\\") + kTestKey + "\\" + app.ProgramName() + "\\Section";
        DWORD number = 0;
        DWORD size = sizeof(number);
        ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, key.c_str(), "Number", RRF_RT_REG_DWORD, nullptr,
                               &number, &size),
                  ERROR_SUCCESS);
        // A DWORD has no sign: -3 is stored as 4294967296 - 3, which is 0xFFFFFFFD.
        EXPECT_EQ(number, 0xFFFFFFFDu);
    });
}

TEST_F(ProfileTest, AChangedRecentFileListIsSavedAtTheEndOfTheRun) {
    Run([](ProfileApp& app) {
        app.WriteProfileString("Recent File List", "File3", "C:\\stale.tsp");
        app.LoadStdProfileSettings(9);
        EXPECT_EQ(app.RecentFiles().size(), 1u);
        app.AddToRecentFileList("C:\\p\\a.tsp");
        app.AddToRecentFileList("C:\\p\\b.tsp");
        // The list is now b, a, stale, counted from 0, so 2 takes out the stale entry. Two remain,
        // and the stored File3 must go too, or the next start would bring it back.
        app.RecentFiles().Remove(2);
    });
    Run([](ProfileApp& app) {
        EXPECT_EQ(app.GetProfileString("Recent File List", "File1"), "C:\\p\\b.tsp");
        EXPECT_EQ(app.GetProfileString("Recent File List", "File2"), "C:\\p\\a.tsp");
        EXPECT_EQ(app.GetProfileString("Recent File List", "File3", "gone"), "gone");
    });
}

TEST_F(ProfileTest, AnEntryWithALineBreakIsLeftOutAndNotWrittenBack) {
    Run([](ProfileApp& app) {
        app.WriteProfileString("Recent File List", "File1", "C:\\a.tsp\r\nFile2=C:\\evil.tsp");
        app.WriteProfileString("Recent File List", "File2", "C:\\b\n.tsp");
        app.WriteProfileString("Recent File List", "File3", "C:\\c.tsp");
        app.LoadStdProfileSettings(9);
        // File1 and File2 contain a line break and are dropped, so File3 moves up to position 0. A
        // failed ASSERT leaves just this lambda, before the access below.
        ASSERT_EQ(app.RecentFiles().size(), 1u);
        EXPECT_EQ(app.RecentFiles()[0], "C:\\c.tsp");
        // Adding marks the list changed and so brings about the save: d and c go to File1 and
        // File2, and the old File3 is removed.
        app.AddToRecentFileList("C:\\d.tsp");
    });
    Run([](ProfileApp& app) {
        EXPECT_EQ(app.GetProfileString("Recent File List", "File1"), "C:\\d.tsp");
        EXPECT_EQ(app.GetProfileString("Recent File List", "File2"), "C:\\c.tsp");
        EXPECT_EQ(app.GetProfileString("Recent File List", "File3", "gone"), "gone");
    });
}

TEST_F(ProfileTest, RemovingAnEntryIsSavedAndAnUntouchedListStaysAsStored) {
    Run([](ProfileApp& app) {
        app.WriteProfileString("Recent File List", "File2", "C:\\gap.tsp");
        // Loading alone is no change. A save here would move the entry from File2 to File1.
        app.LoadStdProfileSettings(9);
    });
    Run([](ProfileApp& app) {
        EXPECT_EQ(app.GetProfileString("Recent File List", "File1", "none"), "none");
        EXPECT_EQ(app.GetProfileString("Recent File List", "File2"), "C:\\gap.tsp");
        app.LoadStdProfileSettings(9);
        // The entry stored as File2 is at position 0 once loaded, as gaps are closed.
        app.RecentFiles().Remove(0);
    });
    Run([](ProfileApp& app) {
        EXPECT_EQ(app.GetProfileString("Recent File List", "File2", "gone"), "gone");
    });
}

} // namespace
