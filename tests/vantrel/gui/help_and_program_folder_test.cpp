// The help window, and the shell's own files (help, project folder) when
// the program lies in a folder whose name the ANSI code page cannot hold.

#include "projects_gui_support.h"

#include "app/help_text.h"
#include "wait_until.h"
#include "window_probe.h"

namespace rig {
namespace {

constexpr int kHelpCommand = 57670;
// The program's folder: Cyrillic and Greek, which no ANSI code page holds
// together ("Программа Ω").
const std::wstring kFolder =
    L"C:\\TessaronRig\\\u041f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u0430 \u03a9";

// The help window of the shell, once it shows.
HWND WaitForHelpWindow(const ShellProcess& shell) {
    HWND help = nullptr;
    WaitUntil(
        [&] {
            for (HWND window : TopLevelWindowsOfProcess(shell.Id()))
                if (IsWindowVisible(window) && ClassNameOf(window) == "VantrelHelpViewer")
                    help = window;
            return help != nullptr;
        },
        kActionDeadline);
    return help;
}

// The help file's text shows whole: every line of it is one line of the
// viewer, none wrapped and no horizontal scroll bar.
void ExpectWholeLines(HWND help) {
    const HWND text = FindWindowExA(help, nullptr, "EDIT", nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(GetWindowLongA(text, GWL_STYLE) & WS_HSCROLL, 0);
    const std::string shown =
        HelpTextForDisplay(ReadFileBytes(TestProgramFolder() + "Vantrel.HLP").value_or(""));
    ASSERT_FALSE(shown.empty());
    size_t lines = 1;
    for (size_t at = shown.find("\r\n"); at != std::string::npos; at = shown.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(static_cast<size_t>(SendMessageA(text, EM_GETLINECOUNT, 0, 0)), lines);
    EXPECT_EQ(WindowText(text).substr(0, 40), shown.substr(0, 40));
}

void DeleteProgramFolder() {
    for (const wchar_t* name : {L"Vantrel.exe", L"Vantrel.HLP", L"project\\beside.tsp"})
        DeleteFileW((kFolder + L"\\" + name).c_str());
    RemoveDirectoryW((kFolder + L"\\project").c_str());
    RemoveDirectoryW(kFolder.c_str());
}

class HelpAndProgramFolderTest : public ProjectsGuiTest {
  protected:
    void TearDown() override { DeleteProgramFolder(); }
};

TEST_F(HelpAndProgramFolderTest, HelpOpensOverTheMainWindowWithItsLinesWhole) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    PostCommand(window, kHelpCommand);
    const HWND help = WaitForHelpWindow(shell);
    ASSERT_NE(help, nullptr);
    RECT main{}, viewer{};
    GetWindowRect(window, &main);
    GetWindowRect(help, &viewer);
    const POINT centre{(viewer.left + viewer.right) / 2, (viewer.top + viewer.bottom) / 2};
    EXPECT_TRUE(PtInRect(&main, centre)) << viewer.left << "," << viewer.top;
    ExpectWholeLines(help);
}

TEST_F(HelpAndProgramFolderTest, AFolderOutsideTheCodePageStillReachesHelpAndProjects) {
    DeleteProgramFolder();
    ASSERT_TRUE(CreateDirectoryW(kFolder.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((kFolder + L"\\project").c_str(), nullptr));
    for (const char* name : {"Vantrel.exe", "Vantrel.HLP"}) {
        const std::string from = TestProgramFolder() + name;
        const std::wstring to = kFolder + L"\\" + std::wstring(name, name + strlen(name));
        ASSERT_TRUE(CopyFileW(std::wstring(from.begin(), from.end()).c_str(), to.c_str(), FALSE));
    }
    const std::string project = ProjectText("Ulla", "7.1");
    const HANDLE file = CreateFileW((kFolder + L"\\project\\beside.tsp").c_str(), GENERIC_WRITE, 0,
                                    nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, project.data(), static_cast<DWORD>(project.size()), &written, nullptr);
    CloseHandle(file);
    // The projects' folder is then the one beside the program.
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kSuiteDirectoriesKey, "Project Path");

    ShellProcess shell;
    ASSERT_TRUE(shell.StartProgram(kFolder + L"\\Vantrel.exe"));
    const HWND window = shell.WaitForMainWindow();
    ASSERT_NE(window, nullptr);

    PostCommand(window, kHelpCommand);
    const HWND help = WaitForHelpWindow(shell);
    ASSERT_NE(help, nullptr) << MessageBoxText(
        shell.WaitForMessageBox(std::chrono::milliseconds(0)));
    ExpectWholeLines(help);
    PostMessageA(help, WM_CLOSE, 0, 0);

    // File > Open starts in project\ beside the program: the bare name is found there.
    PostCommand(window, kOpenProjectCommand);
    const HWND dialog = shell.WaitForDialog("Open project file");
    ASSERT_NE(dialog, nullptr);
    ChooseFileInDialog(dialog, "beside.tsp");
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [beside.tsp]")) << WindowText(window);
    EXPECT_EQ(PageText(window, kEngineerEdit), "Ulla");
    EXPECT_EQ(PageText(window, kNumberEdit), "7.1");
}

} // namespace
} // namespace rig
