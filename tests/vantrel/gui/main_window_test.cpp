// The main window as the user drives it: title, tabs, keys and menu commands.

#include "shell_gui_test.h"

#include "projects_gui_support.h"

#include "wait_until.h"
#include "window_probe.h"

#include <set>

namespace rig {
namespace {

// Tests that send keys or move the pointer begin with StartInFront, since such input goes to
// whatever is in front. Tests that only post commands or read text use StartShell and need no
// foreground. The setting is written in SetUp because a shell must find it there when it starts.
class MainWindowTest : public ShellGuiTest {
  protected:
    void SetUp() override {
        ShellGuiTest::SetUp();
        // No Tip of the Day in front of the main window.
        SetRegistryNumber(kShellSettingKey, "TipOfDay", 0);
    }
    // Starts the shell with its main window in front, ready for keys.
    HWND StartInFront(ShellProcess& shell) {
        const HWND window = StartShell(shell);
        // A window that did not start is passed on as null without a second message. Both failures
        // return null, so a caller needs one ASSERT_NE before it uses the handle.
        if (window && !MakeForeground(window)) {
            ADD_FAILURE() << "the main window did not come to the front";
            return nullptr;
        }
        return window;
    }
};

TEST_F(MainWindowTest, UntitledProjectIsShownInTheTitle) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    // The title is read at once, without a wait, so it must already be right when StartShell
    // returns.
    EXPECT_EQ(WindowText(window), "Vantrel - [Untitled]");
    EXPECT_EQ(SelectedTab(window), 0);
    EXPECT_EQ(VisiblePages(window).size(), 1u);
}

TEST_F(MainWindowTest, StartsWithTheFocusOnTheTabsAndShowsPagesWithTheirFirstBox) {
    ShellProcess shell;
    const HWND window = StartInFront(shell);
    ASSERT_NE(window, nullptr);
    const HWND tabs = GetDlgItem(window, kTabControl);
    EXPECT_TRUE(WaitUntil([&] { return FocusedControl(window) == tabs; }, kActionDeadline))
        << "focus on control " << GetDlgCtrlID(FocusedControl(window));

    // Each page, once chosen, puts the focus into its own first box.
    constexpr int kDesignManagerBox = 1004;
    // The order follows Ctrl+Tab from tab 0: the first press opens tab 1 with the Design Manager
    // box, the second tab 2 with the comment box, and the third wraps to tab 0 with the engineer
    // box.
    for (const int focused : {kDesignManagerBox, kCommentEdit, kEngineerEdit}) {
        PressKeys({VK_CONTROL, VK_TAB});
        EXPECT_TRUE(WaitUntil([&] { return GetDlgCtrlID(FocusedControl(window)) == focused; },
                              kActionDeadline))
            << "expected " << focused << ", focus on control "
            << GetDlgCtrlID(FocusedControl(window));
    }
}

TEST_F(MainWindowTest, CtrlTabStepsThroughTheTabsAndWraps) {
    ShellProcess shell;
    const HWND window = StartInFront(shell);
    ASSERT_NE(window, nullptr);

    struct Step {
        bool shift;
        int expectedTab;
    };
    // The steps build on each other, starting from tab 0 of three. Shift goes back to 2, forward
    // then gives 0, 1, 2 and 0, and two steps back give 2 and 1. Both directions of wrapping are
    // covered, and a step added in between changes what the later ones must expect.
    for (const Step step : {Step{true, 2}, Step{false, 0}, Step{false, 1}, Step{false, 2},
                            Step{false, 0}, Step{true, 2}, Step{true, 1}}) {
        if (step.shift)
            PressKeys({VK_CONTROL, VK_SHIFT, VK_TAB});
        else
            PressKeys({VK_CONTROL, VK_TAB});
        EXPECT_TRUE(
            WaitUntil([&] { return SelectedTab(window) == step.expectedTab; }, kActionDeadline))
            << "shift " << step.shift << ": tab " << SelectedTab(window) << ", expected "
            << step.expectedTab;
        // The tab index alone would not reveal an old page that stayed visible beside the new one.
        EXPECT_EQ(VisiblePages(window).size(), 1u);
    }
}

TEST_F(MainWindowTest, EscapeAndEnterDoNotClose) {
    ShellProcess shell;
    const HWND window = StartInFront(shell);
    ASSERT_NE(window, nullptr);
    PressKeys({VK_ESCAPE});
    PressKeys({VK_RETURN});
    // Keys are handled in order: once the tab has moved, Escape and Enter were seen.
    PressKeys({VK_CONTROL, VK_TAB});
    // One Ctrl+Tab leads from tab 0 to tab 1. Without this wait the checks below could run before
    // the shell had handled Escape and Enter, and would pass too early.
    ASSERT_TRUE(WaitUntil([&] { return SelectedTab(window) == 1; }, kActionDeadline));
    EXPECT_TRUE(shell.Running());
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(MainWindowTest, TabMovesTheFocusOnlyInsideTheCurrentPage) {
    ShellProcess shell;
    const HWND window = StartInFront(shell);
    ASSERT_NE(window, nullptr);
    const auto pages = VisiblePages(window);
    ASSERT_EQ(pages.size(), 1u);
    // This page stays the reference for both directions. The tab control and the other pages are
    // not children of it, so a focus that escapes to them fails the IsChild check.
    const HWND page = pages.front();

    // More presses than the page has controls, both ways.
    std::set<HWND> visited;
    for (const bool shift : {false, true}) {
        HWND previous = FocusedControl(window);
        for (int press = 0; press < 12; ++press) {
            if (shift)
                PressKeys({VK_SHIFT, VK_TAB});
            else
                PressKeys({VK_TAB});
            // A page with one focusable control keeps the focus where it is.
            WaitUntil([&] { return FocusedControl(window) != previous; },
                      std::chrono::milliseconds(500));
            // The next press waits for a change from this control, so it is read again even when
            // the wait timed out.
            previous = FocusedControl(window);
            visited.insert(previous);
            EXPECT_TRUE(IsChild(page, previous))
                << "press " << press << " put the focus on " << ClassNameOf(previous) << " "
                << GetDlgCtrlID(previous);
        }
    }
    // A focus that never moved inside the page would pass the child check on all 24 presses, so at
    // least three different controls must have been reached.
    EXPECT_GE(visited.size(), 3u);
    EXPECT_EQ(SelectedTab(window), 0);
}

TEST_F(MainWindowTest, ClosingDeletesTheDesignManagerLog) {
    const std::string log = std::string(kSuiteFolder) + "\\dmlog.txt";
    // The log must exist before the run, or its absence afterwards would prove nothing.
    WriteFileBytes(log, "1,2,3,4,C:\\TessaronRig\\amp.sch\r\n");
    RunShellOnce();
    EXPECT_EQ(GetFileAttributesA(log.c_str()), INVALID_FILE_ATTRIBUTES);
    // A log that is already gone is no failure: the run ends as usual.
    RunShellOnce();
}

TEST_F(MainWindowTest, ExitCommandEndsTheRunAndSavesTheSettings) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    PostCommand(window, kExitCommand);
    // The settings are read only after the process has ended, when nothing can write them any
    // more.
    ASSERT_TRUE(shell.WaitForExit());
    // This is the 0 from SetUp, which the run has to leave as it was.
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "TipOfDay"), 0u);
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "AutoUpdate"), 1u);
}

TEST_F(MainWindowTest, AboutBoxShowsTheVersion) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    PostCommand(window, kAboutCommand);
    const HWND about = shell.WaitForDialog("About Vantrel for Windows");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(ControlText(about, 1034), "Version 5.62.0");
    ClickButton(about, IDOK);
    // A dialog that is destroyed and one that is merely hidden both count as closed.
    EXPECT_TRUE(
        WaitUntil([&] { return !IsWindow(about) || !IsWindowVisible(about); }, kActionDeadline));
}

// The buttons explain themselves when the pointer rests on them.
struct ToolTipCase {
    int control;
    std::string text;
};

// Joins the fixture with the parameter, so each case is a test of its own with a fresh shell and
// no tip left over from another button.
class ToolTipTest : public MainWindowTest, public testing::WithParamInterface<ToolTipCase> {};

TEST_P(ToolTipTest, ButtonShowsItsString) {
    ShellProcess shell;
    const HWND window = StartInFront(shell);
    ASSERT_NE(window, nullptr);
    MovePointerOver(GetDlgItem(window, GetParam().control));
    // A tool tip appears only after the pointer has rested for a while, so its text is polled. It
    // is looked up by the shell's process id, which keeps tips of other programs out.
    EXPECT_TRUE(WaitUntil([&] { return VisibleToolTipText(shell.Id()) == GetParam().text; },
                          kActionDeadline))
        << VisibleToolTipText(shell.Id());
}

// 32777 and 32779 are also the ids of the New and Save commands, so these two buttons are found by
// the command they share with the menu.
INSTANTIATE_TEST_SUITE_P(Buttons, ToolTipTest,
                         testing::Values(ToolTipCase{32777, "New project"},
                                         ToolTipCase{32779, "Save project"},
                                         ToolTipCase{1009, "Start Quillon Library manager"},
                                         ToolTipCase{1014, "Start Plexor"},
                                         ToolTipCase{1015, "Start Live Update"}));

// "Show Tips at Startup" inverts the setting each time it is chosen.
struct ToggleCase {
    DWORD before;
    int times;
    DWORD after;
};

// Builds on ShellGuiTest directly, because each case writes its own TipOfDay before the start and
// has no use for the fixed 0 of MainWindowTest.
class ShowTipsCommandTest : public ShellGuiTest, public testing::WithParamInterface<ToggleCase> {};

TEST_P(ShowTipsCommandTest, InvertsTheStartupSetting) {
    SetRegistryNumber(kShellSettingKey, "TipOfDay", GetParam().before);
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < GetParam().times; ++i)
        PostCommand(window, kShowTipsCommand);
    ASSERT_TRUE(shell.CloseAndWait());
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "TipOfDay"), GetParam().after);
}

// One choice flips the value and two restore it: 1 becomes 0 and then 1 again, 0 becomes 1 and
// then 0. Starting from both values rules out a command that just writes a fixed number.
INSTANTIATE_TEST_SUITE_P(Toggles, ShowTipsCommandTest,
                         testing::Values(ToggleCase{1, 1, 0}, ToggleCase{1, 2, 1},
                                         ToggleCase{0, 1, 1}, ToggleCase{0, 2, 0}));

} // namespace
} // namespace rig
