// The project commands New and Open, the recent files and the reopening of
// the last project at start.

#include "projects_gui_support.h"

#include "common/suite_programs.h"
#include "wait_until.h"
#include "window_probe.h"

#include <memory>
#include <vector>

namespace rig {
namespace {

// Adds nothing to its base, so each test begins with the SetUp of ProjectsGuiTest: no files in the
// project folder and the Tip of the Day off.
class ProjectCommandsTest : public ProjectsGuiTest {};

TEST_F(ProjectCommandsTest, NewAndOpenAreRefusedWhileAnEditorRuns) {
    struct Case {
        std::vector<const SuiteProgram*> editors;
        std::string message;
    };
    // The third case fixes the order of the shell's checks: the board editor is started first, yet
    // the message names Quillon, so the schematic editor is looked for before the board editor.
    const std::vector<Case> cases{
        {{&kSchematicEditor}, "Please close Quillon first"},
        {{&kBoardEditor}, "Please close Plexor first"},
        {{&kBoardEditor, &kSchematicEditor}, "Please close Quillon first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // RunningEditor can be neither copied nor moved, so the vector holds pointers. It is
        // declared before the shell, which therefore goes first at the end of a round, while the
        // editors are still up.
        std::vector<std::unique_ptr<RunningEditor>> editors;
        for (const SuiteProgram* program : c.editors) {
            editors.push_back(
                std::make_unique<RunningEditor>(program->fileName, program->windowClass));
            // The editor's window has to exist before the shell gets a command, otherwise a
            // missing refusal would say nothing about the shell.
            ASSERT_TRUE(editors.back()->Up()) << program->fileName;
        }
        ShellProcess shell;
        const HWND window = StartShell(shell);
        ASSERT_NE(window, nullptr);
        // An unsaved edit gives New and Open a reason to ask about saving. The first box must
        // still be the refusal, which shows that the check for editors comes before that question.
        TypeInto(FindControl(window, kEngineerEdit), "Dora");
        ASSERT_TRUE(TitleBecomes(window, "Vantrel - [Untitled *]"));
        // AnswerMessageBox returns once the box is gone, so the second command does not arrive
        // while the first refusal is still open.
        for (const int command : {kNewProjectCommand, kOpenProjectCommand}) {
            PostCommand(window, command);
            AnswerMessageBox(shell, c.message);
        }
        // Nothing changed: no question, no dialog, the edit is still there.
        EXPECT_EQ(shell.VisibleDialog("Open project file"), nullptr);
        EXPECT_EQ(WindowText(window), "Vantrel - [Untitled *]");
        EXPECT_EQ(PageText(window, kEngineerEdit), "Dora");
        // The edit is still unsaved, so closing brings up the save question, which this call
        // answers with No. CloseAndWait would leave the question open and run into its deadline.
        ASSERT_TRUE(shell.CloseDroppingChanges());
    }
}

TEST_F(ProjectCommandsTest, OpenWithUnsavedChangesAsksFirst) {
    struct Case {
        int answer;
        std::string nextDialog;
    };
    // Yes always shows Save As, also for a project that has a file.
    for (const auto& c : {Case{IDYES, "Save file as"}, Case{IDNO, "Open project file"}}) {
        SCOPED_TRACE(c.nextDialog);
        const std::string path = ProjectFilePath("titled.tsp");
        ShellProcess shell;
        const HWND window = StartWithLastProject(shell, path, "Fay", "1.00");
        ASSERT_NE(window, nullptr);
        TypeInto(FindControl(window, kEngineerEdit), "Gus");
        ASSERT_TRUE(TitleBecomes(window, "Vantrel - [" + path + " *]"));

        PostCommand(window, kOpenProjectCommand);
        AnswerMessageBox(shell, "Save the current project?", c.answer);
        const HWND dialog = shell.WaitForDialog(c.nextDialog);
        ASSERT_NE(dialog, nullptr);
        PostCommand(dialog, IDCANCEL);
        // The title and the file are checked without further waiting below, so the dialog has to
        // be gone first.
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kActionDeadline));
        // Cancelling ends the command: nothing was saved, opened or reset.
        EXPECT_EQ(shell.VisibleDialog("Open project file"), nullptr);
        EXPECT_EQ(WindowText(window), "Vantrel - [" + path + " *]");
        // The file must still name Fay: Gus was typed into the page only, and the cancelled Save
        // As must not have written it.
        EXPECT_EQ(ReadFileBytes(path).value_or(""), ProjectText("Fay", "1.00"));
        ASSERT_TRUE(shell.CloseDroppingChanges());
    }
}

TEST_F(ProjectCommandsTest, SavingAnUntitledProjectAsksForTheFile) {
    const std::string path = ProjectFilePath("saved.tsp");
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    TypeInto(FindControl(window, kEngineerEdit), "Kim");
    PostCommand(window, kSaveProjectCommand);
    const HWND dialog = shell.WaitForDialog("Save file as");
    ASSERT_NE(dialog, nullptr);
    ChooseFileInDialog(dialog, path);
    // The dialog made the project folder the current one, so the name alone shows.
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [saved.tsp]")) << WindowText(window);
    const std::string saved = ReadFileBytes(path).value_or("");
    // Only the lines before "Version" are compared; the version and the modification date that
    // follow are left out. The paths and the description are empty because only the engineer was
    // typed.
    EXPECT_EQ(saved.substr(0, saved.find("\"Version\"")),
              "\"Quillon Design\",\"\"\r\n\"Plexor Design\",\"\"\r\n\"Engineer\",\"Kim\"\r\n"
              "\"Description\",\"\"\r\n");
    ASSERT_TRUE(shell.CloseAndWait());
    // Read after the process has ended, so it does not matter at which moment the shell stores
    // them. Both entries hold the full path, although the title showed only the name.
    EXPECT_EQ(RegistryString(kShellSettingKey, "LastFile"), std::optional<std::string>(path));
    EXPECT_EQ(RegistryString(kRecentFilesKey, "File1"), std::optional<std::string>(path));
}

TEST_F(ProjectCommandsTest, RecentFilesKeepTheNineNewest) {
    std::vector<std::string> older;
    // Fills File1 to File9 with older1.tsp to older9.tsp. These are registry entries only; no such
    // files are written, and the test expects them to stay in the list all the same.
    for (int n = 1; n <= 9; ++n) {
        older.push_back(ProjectFilePath("older" + std::to_string(n) + ".tsp"));
        SetRegistryString(kRecentFilesKey, "File" + std::to_string(n), older.back());
    }
    const std::string path = ProjectFilePath("newest.tsp");
    ShellProcess shell;
    ASSERT_NE(StartWithLastProject(shell, path, "Max", "1.00"), nullptr);
    ASSERT_TRUE(shell.CloseAndWait());
    EXPECT_EQ(RegistryString(kRecentFilesKey, "File1"), std::optional<std::string>(path));
    // The opened project takes File1 and pushes the others down by one: File2 holds older[0],
    // which is older1.tsp, and File9 holds older[7], which is older8.tsp. The former ninth entry,
    // older9.tsp, drops out, and no File10 may appear.
    for (int n = 2; n <= 9; ++n)
        EXPECT_EQ(RegistryString(kRecentFilesKey, "File" + std::to_string(n)),
                  std::optional<std::string>(older[static_cast<size_t>(n - 2)]))
            << n;
    EXPECT_EQ(RegistryString(kRecentFilesKey, "File10"), std::nullopt);
}

TEST_F(ProjectCommandsTest, SaveIsRefusedWhileAnotherProgramReadsTheProject) {
    const std::string path = ProjectFilePath("shared.tsp");
    ShellProcess shell;
    const HWND window = StartWithLastProject(shell, path, "Oda", "1.00");
    ASSERT_NE(window, nullptr);
    TypeInto(FindControl(window, kEngineerEdit), "Pia");
    ASSERT_TRUE(TitleBecomes(window, "Vantrel - [" + path + " *]"));
    // The reader lets everyone else read, write and delete the file meanwhile.
    const HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // The reader's handle stays open until the message box has been answered, so the whole attempt
    // to save runs against a file in use.
    PostCommand(window, kSaveProjectCommand);
    AnswerMessageBox(shell, "Failed to save file " + path);
    CloseHandle(reader);
    EXPECT_EQ(ReadFileBytes(path).value_or(""), ProjectText("Oda", "1.00"));
    EXPECT_EQ(WindowText(window), "Vantrel - [" + path + " *]");
    // The project must be the only file left: a failed save may not leave a helper file beside it.
    EXPECT_EQ(FilesInFolder(kProjectFolder), std::vector<std::string>{"shared.tsp"});
}

TEST_F(ProjectCommandsTest, RecentEntryOfADeletedFileIsRemoved) {
    const std::string gone = ProjectFilePath("gone.tsp");
    const std::string kept = ProjectFilePath("kept.tsp");
    WriteFileBytes(kept, ProjectText("Hal", "1.00"));
    // The first entry names a file that is never written, and the second one a file that exists,
    // so it can be seen which of them the shell drops.
    SetRegistryString(kRecentFilesKey, "File1", gone);
    SetRegistryString(kRecentFilesKey, "File2", kept);
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    PostCommand(window, kFirstRecentFileCommand);
    AnswerMessageBox(shell, "Failed to open file " + gone);
    EXPECT_EQ(WindowText(window), "Vantrel - [Untitled]");
    ASSERT_TRUE(shell.CloseAndWait());
    // The remaining entry moves up from File2 to File1, so the list keeps no gap where the deleted
    // file stood.
    EXPECT_EQ(RegistryString(kRecentFilesKey, "File1"), std::optional<std::string>(kept));
    EXPECT_EQ(RegistryString(kRecentFilesKey, "File2"), std::nullopt);
}

TEST_F(ProjectCommandsTest, RecentEntryOpensItsProject) {
    const std::string path = ProjectFilePath("recent.tsp");
    WriteFileBytes(path, ProjectText("Ida", "4.2"));
    SetRegistryString(kRecentFilesKey, "File1", path);
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    PostCommand(window, kFirstRecentFileCommand);
    // No file dialog has changed the current folder here, so the title shows the full path, unlike
    // after a Save As into the project folder.
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [" + path + "]")) << WindowText(window);
    EXPECT_EQ(PageText(window, kEngineerEdit), "Ida");
    EXPECT_EQ(PageText(window, kNumberEdit), "4.2");
}

TEST_F(ProjectCommandsTest, LastProjectIsReopenedAtStart) {
    const std::string path = ProjectFilePath("last.tsp");
    ShellProcess shell;
    const HWND window = StartWithLastProject(shell, path, "Jan", "2.5");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(PageText(window, kEngineerEdit), "Jan");
    EXPECT_EQ(PageText(window, kNumberEdit), "2.5");
    EXPECT_EQ(PageText(window, kDescriptionEdit), "Amplifier");
    ASSERT_TRUE(shell.CloseAndWait());
    // Nothing was typed: loading the project and closing the shell is enough to make its engineer
    // the suite's shared user name.
    EXPECT_EQ(SuiteProfileValue("Network", "UserName"), std::optional<std::string>("Jan"));
}

TEST_F(ProjectCommandsTest, DeletedLastProjectStartsUntitledWithoutAMessage) {
    // The path is never written and SetUp has emptied the folder, so the shell is pointed at a
    // file that does not exist.
    SetRegistryString(kShellSettingKey, "LastFile", ProjectFilePath("deleted.tsp"));
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowText(window), "Vantrel - [Untitled]");
    // 1.00 is the number the page shows for a new, untitled project.
    EXPECT_EQ(PageText(window, kNumberEdit), "1.00");
    // A message of the start would have come before the main window.
    EXPECT_EQ(shell.WaitForMessageBox(std::chrono::milliseconds(0)), nullptr);
}

} // namespace
} // namespace rig
