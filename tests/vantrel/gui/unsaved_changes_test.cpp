// Unsaved changes are never lost without a question: New, every way of
// closing the main window and the end of the Windows session ask "Save the
// current project?" as Open does.

#include "projects_gui_support.h"

#include "wait_until.h"
#include "window_probe.h"

#include <functional>
#include <utility>

namespace rig {
namespace {

constexpr char kQuestion[] = "Save the current project?";

// The project file as the shell saves it with the description changed.
bool SavedWithChange(const std::string& path) {
    return ReadFileBytes(path).value_or("").find("\"Description\",\"changed\"") !=
           std::string::npos;
}

// A program started from the test that it waits for later.
class Started {
  public:
    explicit Started(std::string commandLine)
        : process_(StartProcess(std::move(commandLine), std::string(), CREATE_NO_WINDOW).handle) {}
    ~Started() {
        if (process_ == nullptr) return;
        if (WaitForSingleObject(process_, static_cast<DWORD>(kStartDeadline.count())) != 0)
            TerminateProcess(process_, 1);
        CloseHandle(process_);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    // Its exit status once it has ended, -1 when it does not end in time.
    int Status() { return ExitStatus(process_, kStartDeadline); }

  private:
    HANDLE process_;
};

class UnsavedChangesTest : public ProjectsGuiTest {
  protected:
    // The shell on a saved project whose description the user has changed.
    HWND StartEdited(ShellProcess& shell) {
        const HWND window = StartWithLastProject(shell, path_, "Eve", "3.00");
        if (window == nullptr) return nullptr;
        TypeInto(FindControl(window, kDescriptionEdit), "changed");
        if (TitleBecomes(window, edited_)) return window;
        ADD_FAILURE() << "title " << WindowText(window);
        return nullptr;
    }
    // Runs the command and gives this answer to the question it asks.
    void AnswerQuestionOf(ShellProcess& shell, HWND window, int command, int answer) {
        PostCommand(window, command);
        AnswerMessageBox(shell, kQuestion, answer);
    }
    // Nothing of the edit was lost or saved: the window shows it unsaved and
    // the project file is as it was.
    void ExpectEditKept(ShellProcess& shell, HWND window) {
        EXPECT_TRUE(shell.Running());
        EXPECT_EQ(WindowText(window), edited_);
        EXPECT_EQ(PageText(window, kDescriptionEdit), "changed");
        EXPECT_EQ(ReadFileBytes(path_).value_or(""), ProjectText("Eve", "3.00"));
    }

    const std::string path_ = ProjectFilePath("kept.tsp");
    const std::string edited_ = "Vantrel - [" + path_ + " *]";
    const std::string savedAs_ = ProjectFilePath("saved.tsp");
};

TEST_F(UnsavedChangesTest, EveryWayOfClosingAsksAndCancelKeepsTheWindow) {
    struct Way {
        const char* name;
        std::function<void(HWND)> close;
    };
    const Way ways[] = {
        {"File, Exit", [](HWND w) { PostCommand(w, kExitCommand); }},
        {"close box", [](HWND w) { PostMessageA(w, WM_CLOSE, 0, 0); }},
        {"system menu Close", [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Alt+F4",
         [](HWND w) {
             ASSERT_TRUE(MakeForeground(w));
             PressKeys({VK_MENU, VK_F4});
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ShellProcess shell;
        const HWND window = StartEdited(shell);
        ASSERT_NE(window, nullptr);
        way.close(window);
        AnswerMessageBox(shell, kQuestion, IDCANCEL);
        ExpectEditKept(shell, window);
        // No: the shell ends, the edit dropped and the file untouched.
        way.close(window);
        AnswerMessageBox(shell, kQuestion, IDNO);
        EXPECT_TRUE(shell.WaitForExit());
        EXPECT_EQ(ReadFileBytes(path_).value_or(""), ProjectText("Eve", "3.00"));
    }
}

TEST_F(UnsavedChangesTest, YesOnClosingSavesAsBeforeTheShellEnds) {
    ShellProcess shell;
    const HWND window = StartEdited(shell);
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_CLOSE, 0, 0);
    AnswerMessageBox(shell, kQuestion, IDYES);
    // Yes always asks where, as Open's Yes does, also for a titled project.
    const HWND dialog = shell.WaitForDialog("Save file as");
    ASSERT_NE(dialog, nullptr);
    ChooseFileInDialog(dialog, savedAs_);
    ASSERT_TRUE(shell.WaitForExit());
    EXPECT_TRUE(SavedWithChange(savedAs_)) << ReadFileBytes(savedAs_).value_or("(none)");
    EXPECT_EQ(ReadFileBytes(path_).value_or(""), ProjectText("Eve", "3.00"));
    EXPECT_EQ(RegistryString(kShellSettingKey, "LastFile"), std::optional<std::string>(savedAs_));
}

TEST_F(UnsavedChangesTest, ACancelledOrFailedSaveOnClosingKeepsTheWindow) {
    ShellProcess shell;
    const HWND window = StartEdited(shell);
    ASSERT_NE(window, nullptr);

    AnswerQuestionOf(shell, window, kExitCommand, IDYES);
    HWND dialog = shell.WaitForDialog("Save file as");
    ASSERT_NE(dialog, nullptr);
    PostCommand(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kActionDeadline));
    ExpectEditKept(shell, window);

    // Another program holds the chosen file: the save fails and says so.
    WriteFileBytes(savedAs_, "held");
    const HANDLE reader = CreateFileA(savedAs_.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    AnswerQuestionOf(shell, window, kExitCommand, IDYES);
    dialog = shell.WaitForDialog("Save file as");
    ASSERT_NE(dialog, nullptr);
    ChooseFileInDialog(dialog, savedAs_);
    // The dialog asks before it replaces the file.
    const HWND replace = shell.WaitForMessageBox();
    ASSERT_NE(replace, nullptr);
    PostCommand(replace, IDYES);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(replace); }, kActionDeadline));
    AnswerMessageBox(shell, "Failed to save file " + savedAs_);
    CloseHandle(reader);
    EXPECT_TRUE(shell.Running());
    EXPECT_EQ(PageText(window, kDescriptionEdit), "changed");
    EXPECT_EQ(ReadFileBytes(savedAs_).value_or(""), "held");
    // The project is named after the chosen file (the dialog made its folder
    // the current one) and still unsaved.
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [saved.tsp *]")) << WindowText(window);
}

TEST_F(UnsavedChangesTest, NewAsksAndGoesOnOnlyAfterNoOrASave) {
    ShellProcess shell;
    const HWND window = StartEdited(shell);
    ASSERT_NE(window, nullptr);

    AnswerQuestionOf(shell, window, kNewProjectCommand, IDCANCEL);
    ExpectEditKept(shell, window);

    AnswerQuestionOf(shell, window, kNewProjectCommand, IDYES);
    const HWND dialog = shell.WaitForDialog("Save file as");
    ASSERT_NE(dialog, nullptr);
    ChooseFileInDialog(dialog, savedAs_);
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [Untitled]")) << WindowText(window);
    EXPECT_TRUE(SavedWithChange(savedAs_));
    EXPECT_EQ(PageText(window, kDescriptionEdit), "");

    // No drops the edit; the engineer is not part of what New resets.
    TypeInto(FindControl(window, kDescriptionEdit), "dropped");
    ASSERT_TRUE(TitleBecomes(window, "Vantrel - [Untitled *]"));
    AnswerQuestionOf(shell, window, kNewProjectCommand, IDNO);
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [Untitled]")) << WindowText(window);
    EXPECT_EQ(PageText(window, kDescriptionEdit), "");
    EXPECT_EQ(PageText(window, kNumberEdit), "1.00");
    EXPECT_EQ(PageText(window, kEngineerEdit), "Eve");
    EXPECT_EQ(ReadFileBytes(path_).value_or(""), ProjectText("Eve", "3.00"));
    // Nothing unsaved: New asks nothing.
    PostCommand(window, kNewProjectCommand);
    EXPECT_EQ(shell.WaitForMessageBox(std::chrono::milliseconds(500)), nullptr);
}

// The system asks every program before the session ends (wineboot plays
// the logging off): Cancel refuses the end, No lets the session and the
// shell end, with the settings saved.
TEST_F(UnsavedChangesTest, TheEndOfTheSessionAsksAndCancelRefusesIt) {
    ShellProcess shell;
    const HWND window = StartEdited(shell);
    ASSERT_NE(window, nullptr);
    {
        Started endSession("wineboot.exe --end-session");
        AnswerMessageBox(shell, kQuestion, IDCANCEL);
        EXPECT_NE(endSession.Status(), 0);
    }
    ExpectEditKept(shell, window);
    {
        Started endSession("wineboot.exe --end-session");
        AnswerMessageBox(shell, kQuestion, IDNO);
        EXPECT_EQ(endSession.Status(), 0);
    }
    EXPECT_TRUE(shell.WaitForExit());
    EXPECT_EQ(ReadFileBytes(path_).value_or(""), ProjectText("Eve", "3.00"));
    EXPECT_EQ(RegistryString(kShellSettingKey, "LastFile"), std::optional<std::string>(path_));
    EXPECT_EQ(RegistryString(kRecentFilesKey, "File1"), std::optional<std::string>(path_));
}

} // namespace
} // namespace rig
