// The Projects page as the user edits it.

#include "projects_gui_support.h"

#include "wait_until.h"
#include "window_probe.h"

namespace rig {
namespace {

class ProjectsPageTest : public ProjectsGuiTest {};

TEST_F(ProjectsPageTest, TypingMarksTheTitleWithinASecond) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(WindowText(window), "Vantrel - [Untitled]");
    TypeInto(FindControl(window, kEngineerEdit), "Ann");
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [Untitled *]")) << WindowText(window);
    ASSERT_TRUE(shell.CloseAndWait());
    // The engineer is the suite's shared user name.
    EXPECT_EQ(SuiteProfileValue("Network", "UserName"), std::optional<std::string>("Ann"));
}

TEST_F(ProjectsPageTest, NumberIsCleanedWhenItLosesTheFocus) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    const HWND number = FindControl(window, kNumberEdit);
    const HWND engineer = FindControl(window, kEngineerEdit);
    ASSERT_NE(number, nullptr);

    struct Case {
        std::string typed, shown;
    };
    for (const auto& c : {Case{"1..2.a3", "1.2.3"}, Case{"1234567890", "123456789"},
                          Case{"..7..x", ".7."}, Case{"v2", "2"}}) {
        FocusControl(window, number);
        TypeInto(number, c.typed);
        FocusControl(window, engineer);
        EXPECT_TRUE(WaitUntil([&] { return WindowText(number) == c.shown; }, kActionDeadline))
            << c.typed << " shows " << WindowText(number);
    }
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [Untitled *]")) << WindowText(window);
}

TEST_F(ProjectsPageTest, SavingWritesTheEditsAndAutoUpdateRaisesTheNextNumber) {
    const std::string path = ProjectFilePath("edit.tsp");
    SetRegistryNumber(kShellSettingKey, "AutoUpdate", 0);
    ShellProcess shell;
    const HWND window = StartWithLastProject(shell, path, "Bob", "1.09");
    ASSERT_NE(window, nullptr);

    TypeInto(FindControl(window, kEngineerEdit), "Carl");
    const HWND page = GetParent(FindControl(window, kAutoUpdateBox));
    ClickButton(page, kAutoUpdateBox);
    ASSERT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(page, kAutoUpdateBox) == BST_CHECKED; },
                          kActionDeadline));
    ASSERT_TRUE(TitleBecomes(window, "Vantrel - [" + path + " *]")) << WindowText(window);
    PostCommand(window, kSaveProjectCommand);
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [" + path + "]")) << WindowText(window);
    EXPECT_TRUE(WaitUntil([&] { return PageText(window, kNumberEdit) == "1.10"; }, kActionDeadline))
        << PageText(window, kNumberEdit);
    EXPECT_EQ(ReadBytes(path), ProjectText("Carl", "1.09"));
    ASSERT_TRUE(shell.CloseAndWait());
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "AutoUpdate"), std::optional<DWORD>(1));
}

} // namespace
} // namespace rig
