// The Projects page as the user edits it.

#include "projects_gui_support.h"

#include "wait_until.h"
#include "window_probe.h"

namespace rig {
namespace {

// Gives the tests of the page their own suite name; the preparation is all inherited from
// ProjectsGuiTest.
class ProjectsPageTest : public ProjectsGuiTest {};

TEST_F(ProjectsPageTest, TypingMarksTheTitleWithinASecond) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(WindowText(window), "Vantrel - [Untitled]");
    TypeInto(FindControl(window, kEngineerEdit), "Ann");
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [Untitled *]")) << WindowText(window);
    // The project is still marked as changed, so closing asks whether to save; this call answers
    // No. The user name below is stored even though the project is not.
    ASSERT_TRUE(shell.CloseDroppingChanges());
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
    // A run of dots shrinks to one, characters other than digits and dots go, and at most nine
    // characters stay. In "1..2.a3" the second dot and the letter drop out, giving "1.2.3". Dots
    // at either end are kept, so "..7..x" becomes ".7.".
    for (const auto& c : {Case{"1..2.a3", "1.2.3"}, Case{"1234567890", "123456789"},
                          Case{"..7..x", ".7."}, Case{"v2", "2"}}) {
        // The number needs the focus first in each round, since the cleaning happens when the
        // focus moves on to the engineer.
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
    // Starts with the box unchecked, so the click below turns automatic updating on rather than
    // off.
    SetRegistryNumber(kShellSettingKey, "AutoUpdate", 0);
    ShellProcess shell;
    const HWND window = StartWithLastProject(shell, path, "Bob", "1.09");
    ASSERT_NE(window, nullptr);

    TypeInto(FindControl(window, kEngineerEdit), "Carl");
    // The box is addressed by its id within its parent, which is the page and not the main window.
    const HWND page = GetParent(FindControl(window, kAutoUpdateBox));
    ClickButton(page, kAutoUpdateBox);
    ASSERT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(page, kAutoUpdateBox) == BST_CHECKED; },
                          kActionDeadline));
    ASSERT_TRUE(TitleBecomes(window, "Vantrel - [" + path + " *]")) << WindowText(window);
    PostCommand(window, kSaveProjectCommand);
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [" + path + "]")) << WindowText(window);
    // The number on the page goes from 1.09 to 1.10 only after the save, ready for the next one.
    EXPECT_TRUE(WaitUntil([&] { return PageText(window, kNumberEdit) == "1.10"; }, kActionDeadline))
        << PageText(window, kNumberEdit);
    // The file therefore holds 1.09, the number before the raise, together with the new engineer
    // and the old date.
    EXPECT_EQ(ReadFileBytes(path).value_or(""), ProjectText("Carl", "1.09"));
    // Succeeds only if the shell asks nothing on closing, so the raised number must not count as
    // an unsaved change.
    ASSERT_TRUE(shell.CloseAndWait());
    EXPECT_EQ(RegistryNumber(kShellSettingKey, "AutoUpdate"), std::optional<DWORD>(1));
}

TEST_F(ProjectsPageTest, BrowsingDeletesTheLogAndMarksOnlyARealChange) {
    struct Case {
        std::string chosen;
        bool modified;
    };
    // The schematic path that ProjectText writes. Choosing it again is no change, so the title
    // must stay without a star, while the log has to go in both cases.
    const std::string current = "C:\\TessaronRig\\Sheets\\amp.tssch";
    for (const auto& c :
         {Case{current, false}, Case{"C:\\TessaronRig\\Sheets\\other.tssch", true}}) {
        SCOPED_TRACE(c.chosen);
        const std::string log = std::string(kSuiteFolder) + "\\dmlog.txt";
        // An empty file is enough, as the test looks only at whether the log still exists. It is
        // written anew in each round because the round before deleted it.
        WriteFileBytes(log, "");
        const std::string path = ProjectFilePath("browse.tsp");
        ShellProcess shell;
        const HWND window = StartWithLastProject(shell, path, "Lea", "1.00");
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(PageText(window, kSchematicPathEdit), current);

        ClickButton(GetParent(FindControl(window, kSchematicPathEdit)), kBrowseSchematicButton);
        const HWND dialog = shell.WaitForDialog("Select Quillon Schematic Design file");
        ASSERT_NE(dialog, nullptr);
        ChooseFileInDialog(dialog, c.chosen);
        EXPECT_TRUE(
            WaitUntil([&] { return GetFileAttributesA(log.c_str()) == INVALID_FILE_ATTRIBUTES; },
                      kActionDeadline));
        EXPECT_TRUE(WaitUntil([&] { return PageText(window, kSchematicPathEdit) == c.chosen; },
                              kActionDeadline));
        // The dialog changed the current folder; the title shows the full path.
        const std::string title = "Vantrel - [" + path + (c.modified ? " *]" : "]");
        EXPECT_TRUE(TitleBecomes(window, title)) << WindowText(window);
        // Serves both cases: the save question is answered if it comes, and without it the shell
        // simply ends.
        ASSERT_TRUE(shell.CloseDroppingChanges());
    }
}

} // namespace
} // namespace rig
