// Start-up and shutdown of the shell: one copy per machine, the suite
// profile it needs, and the settings it leaves behind.

#include "shell_gui_test.h"

#include "wait_until.h"
#include "window_probe.h"

namespace rig {
namespace {

class StartupTest : public ShellGuiTest {};

// The second copy must end by itself, with nobody closing it, and leave the first one running and
// restored from its minimized state.
TEST_F(StartupTest, SecondCopyBringsTheFirstBackAndTouchesNoStore) {
    ShellProcess first;
    const HWND window = StartShell(first);
    ASSERT_NE(window, nullptr);
    // The window belongs to another process, so the request is only queued there; the test waits
    // until it really is minimized, or the later restore would prove nothing.
    ShowWindowAsync(window, SW_MINIMIZE);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(window) != 0; }, kActionDeadline));

    // Taken once the first copy is up, because a starting shell writes to the profile itself and
    // that must not count as the second copy's doing.
    const auto profileBefore = ReadSuiteProfile();
    const auto registryBefore = RegistryBranch(kMakerKey);

    ShellProcess second;
    // Start is used instead of StartShell, which would record a failure when no main window
    // appears.
    ASSERT_TRUE(second.Start());
    ASSERT_TRUE(second.WaitForExit(kStartDeadline));
    EXPECT_TRUE(
        WaitUntil([&] { return !IsIconic(window) && IsWindowVisible(window); }, kActionDeadline));
    EXPECT_TRUE(first.Running());
    // Compared before the first copy is closed, so nothing it saves on the way out can blur the
    // result.
    EXPECT_EQ(ReadSuiteProfile(), profileBefore);
    EXPECT_EQ(RegistryBranch(kMakerKey), registryBefore);
    ASSERT_TRUE(first.CloseAndWait());
}

TEST_F(StartupTest, MissingSuiteProfileIsReportedAndEndsTheShellWithoutSaving) {
    RemoveSuiteProfile();
    // These values differ from what a first run saves (TipOfDay 1, ToolTipNum 1, an empty
    // LastFile), so a shell that saved its defaults here would change the branch and be caught.
    SetRegistryNumber(kShellSettingKey, "TipOfDay", 0);
    SetRegistryNumber(kShellSettingKey, "ToolTipNum", 7);
    SetRegistryString(kShellSettingKey, "LastFile", "C:\\TessaronRig\\Projects\\old.tsp");
    SetRegistryString(kRecentFilesKey, "File1", "C:\\TessaronRig\\Projects\\old.tsp");
    const auto registryBefore = RegistryBranch(kMakerKey);

    ShellProcess shell;
    ASSERT_TRUE(shell.Start());
    const HWND box = shell.WaitForMessageBox(kStartDeadline);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), "Could not open Tessaron.ini");
    // The message box is still open at this point, so a zero deadline is used to look for a main
    // window without waiting for one.
    EXPECT_EQ(shell.WaitForMainWindow(std::chrono::milliseconds(0)), nullptr);
    ClickButton(box, IDOK);
    // No close message is sent: answering the box alone has to end the shell.
    ASSERT_TRUE(shell.WaitForExit());

    EXPECT_FALSE(ReadSuiteProfile().has_value());
    EXPECT_EQ(RegistryBranch(kMakerKey), registryBefore);
}

TEST_F(StartupTest, FirstRunSavesTheDefaultsAndTheTipReached) {
    RunShellOnce();
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "TipOfDay"), 1u);
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "AutoUpdate"), 1u);
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "ToolTipNum"), 1u);
    // An empty string here means the value was written; a missing one would read as nullopt and
    // fail the comparison.
    EXPECT_EQ(RegistryString(kShellSettingKey, "LastFile"), "");
}

TEST_F(StartupTest, SavedSettingsAreKeptAcrossARun) {
    SetRegistryNumber(kShellSettingKey, "TipOfDay", 0);
    SetRegistryNumber(kShellSettingKey, "AutoUpdate", 0);
    SetRegistryNumber(kShellSettingKey, "ToolTipNum", 5);
    ShellProcess shell;
    ASSERT_NE(StartShell(shell), nullptr);
    // StartShell has already found the main window, so VisibleDialog can let the shell settle
    // before it looks. With TipOfDay at 0 no tip may show, and the stored tip number 5 must not
    // move.
    EXPECT_EQ(shell.VisibleDialog("Tip of the Day"), nullptr);
    ASSERT_TRUE(shell.CloseAndWait());
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "TipOfDay"), 0u);
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "AutoUpdate"), 0u);
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "ToolTipNum"), 5u);
}

// What the shell owns in Tessaron.ini is there after the start; the rest is kept.
struct ProfileCase {
    // A given line carries its own "\r\n", because the test puts the next section header directly
    // behind it.
    std::string designManagerLine; // empty: the entry is missing
    std::string expectedActive;
};

class SuiteProfileTest : public ShellGuiTest, public testing::WithParamInterface<ProfileCase> {};

TEST_P(SuiteProfileTest, ShellWritesItsTwoEntries) {
    // The other sections hold entries the shell must leave alone; reading them back shows that its
    // write changed the one entry and did not rebuild the file.
    WriteSuiteProfile("[Network]\r\nUserName=Rig Tester\r\n[DesignManager Windows]\r\n" +
                      GetParam().designManagerLine + "[Common]\r\nExecPath=" + kSuiteFolder +
                      "\r\n[Other]\r\nKeep=this\r\n");
    RunShellOnce();
    EXPECT_EQ(SuiteProfileValue("DesignManager Windows", "DesignManagerActive"),
              GetParam().expectedActive);
    EXPECT_EQ(SuiteProfileValue("Network", "UserName"), "Rig Tester");
    EXPECT_EQ(SuiteProfileValue("Common", "ExecPath"), kSuiteFolder);
    EXPECT_EQ(SuiteProfileValue("Other", "Keep"), "this");
}

// A missing entry is added as 0, while an existing 1 or 0 keeps its value. The 1 case shows that
// the shell does not simply write 0 each time.
INSTANTIATE_TEST_SUITE_P(DesignManagerSwitch, SuiteProfileTest,
                         testing::Values(ProfileCase{"", "0"},
                                         ProfileCase{"DesignManagerActive=1\r\n", "1"},
                                         ProfileCase{"DesignManagerActive=0\r\n", "0"}));

// The suite folder is found with or without its final backslash: the tip
// file in it is read either way. Without the entry the bare file name is
// looked up in the current folder.
struct ExecPathCase {
    // With nullopt the profile has no [Common] section at all.
    std::optional<std::string> execPath;
    // Empty starts the shell in the test's own current folder.
    std::string currentFolder;
    std::string shownTip;
};

class ExecPathTest : public ShellGuiTest, public testing::WithParamInterface<ExecPathCase> {};

TEST_P(ExecPathTest, TipFileIsLookedUpInTheSuiteFolder) {
    WriteSuiteProfile(TypicalSuiteProfile(GetParam().execPath));
    ShellProcess shell;
    ASSERT_NE(StartShell(shell, GetParam().currentFolder), nullptr);
    const HWND tip = shell.WaitForDialog("Tip of the Day");
    ASSERT_NE(tip, nullptr);
    // The dialog can be visible before its text is set, so the text is polled. The shell is left
    // open here and closed by the ShellProcess destructor.
    EXPECT_TRUE(WaitUntil([&] { return ControlText(tip, kTipText) == GetParam().shownTip; },
                          kActionDeadline))
        << ControlText(tip, kTipText);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ExecPathTest,
    testing::Values(ExecPathCase{std::string(kSuiteFolder), "", "First tip"},
                    ExecPathCase{std::string(kSuiteFolder) + "\\", "", "First tip"},
                    ExecPathCase{std::nullopt, kSuiteFolder, "First tip"},
                    ExecPathCase{std::nullopt, "C:\\", "Unable to open the tipfile"}));

} // namespace
} // namespace rig
