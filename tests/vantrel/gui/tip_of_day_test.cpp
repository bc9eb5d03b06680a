// The Tip of the Day: which tip a start shows, stepping through the tips,
// the missing tip file and the start-up switch.

#include "shell_gui_test.h"

#include "wait_until.h"
#include "window_probe.h"

namespace rig {
namespace {

// Checks which tip a starting shell shows and which number it leaves in the registry for the next
// start. Most tests set the saved number or the tip file first, start a shell through
// StartWithTip, read the text with ShowsTip and look at the registry after the shell has closed.
// The saved number counts tips from 0 and names the one to show next, so the setup must be done
// before the shell starts.
class TipOfDayTest : public ShellGuiTest {
  protected:
    // Starts the shell and waits for its Tip of the Day.
    HWND StartWithTip(ShellProcess& shell) {
        if (!StartShell(shell)) return nullptr;
        return shell.WaitForDialog("Tip of the Day");
    }
    static bool ShowsTip(HWND tip, const std::string& text) {
        // Polls, because the dialog can be up before its text is, and a click on the next-tip
        // button takes effect a little later.
        return WaitUntil([&] { return ControlText(tip, kTipText) == text; }, kActionDeadline);
    }
};

struct StartCase {
    DWORD savedNumber;
    std::string shownTip;
    DWORD numberAfter;
};

// Adds just the parameter interface, as the fixture already derives from testing::Test and
// TestWithParam would bring in a second one.
class TipNumberTest : public TipOfDayTest, public testing::WithParamInterface<StartCase> {};

TEST_P(TipNumberTest, StartShowsTheSavedTipAndSavesTheNext) {
    SetRegistryNumber(kShellSettingKey, "ToolTipNum", GetParam().savedNumber);
    ShellProcess shell;
    const HWND tip = StartWithTip(shell);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(ShowsTip(tip, GetParam().shownTip)) << ControlText(tip, kTipText);
    ASSERT_TRUE(shell.CloseAndWait());
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "ToolTipNum"), GetParam().numberAfter);
}

// With three tips the valid numbers are 0 to 2. Showing tip 2 saves 3, one past the end, and the
// wrap comes at the next start: 3 shows the first tip and saves 1. The largest DWORD, written as
// -1, is treated the same way.
INSTANTIATE_TEST_SUITE_P(Numbers, TipNumberTest,
                         testing::Values(StartCase{0, "First tip", 1}, StartCase{2, "Third tip", 3},
                                         StartCase{3, "First tip", 1},
                                         StartCase{static_cast<DWORD>(-1), "First tip", 1}));

TEST_F(TipOfDayTest, EachStartShowsTheTipAfterTheLastOne) {
    SetRegistryNumber(kShellSettingKey, "ToolTipNum", 2);
    // The number runs from 2 to 3, then 1, then 2, so after a full round it is back at its first
    // value.
    for (const char* expected : {"Third tip", "First tip", "Second tip"}) {
        ShellProcess shell;
        const HWND tip = StartWithTip(shell);
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(ShowsTip(tip, expected)) << ControlText(tip, kTipText);
        ASSERT_TRUE(shell.CloseAndWait());
    }
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "ToolTipNum"), 2u);
}

TEST_F(TipOfDayTest, NextTipStepsThroughEveryLineAndWraps) {
    // LF line ends, an empty line and a last line without a line end.
    WriteTipFile("one\n\nthree");
    ShellProcess shell;
    const HWND tip = StartWithTip(shell);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(ShowsTip(tip, "one"));
    for (const char* expected : {"", "three", "one", ""}) {
        ClickButton(tip, kNextTipButton);
        EXPECT_TRUE(ShowsTip(tip, expected)) << ControlText(tip, kTipText);
    }
    ASSERT_TRUE(shell.CloseAndWait());
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "ToolTipNum"), 2u);
}

TEST_F(TipOfDayTest, MissingTipFileLeavesTheTipNumber) {
    RemoveTipFile();
    SetRegistryNumber(kShellSettingKey, "ToolTipNum", 2);
    ShellProcess shell;
    const HWND tip = StartWithTip(shell);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(ShowsTip(tip, "Unable to open the tipfile")) << ControlText(tip, kTipText);
    // Asking for another tip must repeat the text in the dialog, not bring up a message box or
    // move the number.
    ClickButton(tip, kNextTipButton);
    EXPECT_TRUE(ShowsTip(tip, "Unable to open the tipfile"));
    EXPECT_EQ(shell.WaitForMessageBox(std::chrono::milliseconds(0)), nullptr);
    ASSERT_TRUE(shell.CloseAndWait());
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "ToolTipNum"), 2u);
}

TEST_F(TipOfDayTest, EmptyTipFileShowsNothingAndLeavesTheTipNumber) {
    WriteTipFile("");
    SetRegistryNumber(kShellSettingKey, "ToolTipNum", 2);
    ShellProcess shell;
    const HWND tip = StartWithTip(shell);
    ASSERT_NE(tip, nullptr);
    // With no lines there is nothing to step to, so the click must change neither the text nor the
    // number.
    ClickButton(tip, kNextTipButton);
    EXPECT_TRUE(ShowsTip(tip, ""));
    ASSERT_TRUE(shell.CloseAndWait());
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "ToolTipNum"), 2u);
}

TEST_F(TipOfDayTest, UntickingTheBoxMeansNoTipAtTheNextStart) {
    {
        ShellProcess shell;
        const HWND tip = StartWithTip(shell);
        ASSERT_NE(tip, nullptr);
        // The tick has to be there before the click, as the click toggles the box.
        ASSERT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(tip, kShowTipsCheckBox) == 1; },
                              kActionDeadline));
        ClickButton(tip, kShowTipsCheckBox);
        ASSERT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(tip, kShowTipsCheckBox) == 0; },
                              kActionDeadline));
        ClickButton(tip, IDOK);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(tip); }, kActionDeadline));
        ASSERT_TRUE(shell.CloseAndWait());
    }
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "TipOfDay"), 0u);
    // A second process, started after the first has closed, so it can know the choice from the
    // registry alone.
    ShellProcess shell;
    ASSERT_NE(StartShell(shell), nullptr);
    EXPECT_EQ(shell.VisibleDialog("Tip of the Day"), nullptr);
}

} // namespace
} // namespace rig
