/*
 * Drives the shell's windows from the test process and prepares the files and settings the shell
 * finds at its start. Typing, focus changes and file names go as sent messages with a time limit,
 * so a shell that hangs fails a test instead of blocking it. The fixture's SetUp clears what an
 * earlier test left; StartWithLastProject then writes the project and the LastFile entry before it
 * starts the shell. The project text has fixed contents, so tests can compare saved files byte for
 * byte.
 */
#include "projects_gui_support.h"

#include <algorithm>

#include "shell_process.h"
#include "wait_until.h"
#include "window_probe.h"

namespace rig {

namespace {

// A sent message, so that it is handled before the call returns.
LRESULT SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Stays 0 when the window does not answer in time, which looks the same as a real result of 0.
    // The callers here ignore the value.
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL,
                        static_cast<UINT>(kActionDeadline.count()), &result);
    return static_cast<LRESULT>(result);
}

} // namespace

std::string PageText(HWND mainWindow, int id) {
    return WindowText(FindControl(mainWindow, id));
}

void FocusControl(HWND mainWindow, HWND control) {
    // With TRUE as the last argument the message carries the handle of the control to focus.
    // SetFocus would not do, because it works only on windows of the calling thread.
    SendWithin(mainWindow, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

void TypeInto(HWND control, const std::string& text) {
    // Selects the whole content, so the first character replaces it. An empty text therefore
    // deletes nothing and leaves the old content selected.
    SendWithin(control, EM_SETSEL, 0, -1);
    // The cast to unsigned char below keeps characters above 127 from being sign-extended into a
    // wrong character code.
    for (const char c : text)
        SendWithin(control, WM_CHAR, static_cast<unsigned char>(c), 1);
}

void SetDesignManagerActive(bool on) {
    WritePrivateProfileStringA("DesignManager Windows", "DesignManagerActive", on ? "1" : "0",
                               SuiteProfilePath().c_str());
}

std::optional<std::string> DesignManagerActive() {
    return SuiteProfileValue("DesignManager Windows", "DesignManagerActive");
}

bool ATickPasses(HWND mainWindow) {
    for (int i = 0; i < 2; ++i) {
        // Setting the title from another process works because this is a top-level window; for a
        // control, WM_SETTEXT has to be sent, as ChooseFileInDialog does.
        SetWindowTextA(mainWindow, "waiting for a tick");
        if (!WaitUntil([&] { return WindowText(mainWindow) != "waiting for a tick"; },
                       kActionDeadline))
            return false;
    }
    return true;
}

void ChooseFileInDialog(HWND dialog, const std::string& path) {
    // The file-name box: a combo box in the explorer-style dialog, an edit before it.
    constexpr int kFileNameCombo = 1148;
    constexpr int kFileNameEdit = 1152;
    HWND name = GetDlgItem(dialog, kFileNameCombo);
    if (name == nullptr) name = GetDlgItem(dialog, kFileNameEdit);
    SendWithin(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostCommand(dialog, IDOK);
}

std::vector<std::string> FilesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    // A folder that does not exist gives the same empty list as one without files.
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // The order of a search depends on the file system; sorted names can be compared with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

void DeleteFolderFiles(const std::string& folder) {
    for (const std::string& name : FilesInFolder(folder))
        DeleteFileA((folder + "\\" + name).c_str());
}

void EmptyProjectFolder() {
    // CreateDirectoryA makes one level at a time, so the parent comes first. Both calls simply
    // fail when the folder exists. Only files directly inside are deleted; subfolders stay.
    const std::string folder = kProjectFolder;
    CreateDirectoryA(folder.substr(0, folder.find_last_of('\\')).c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    DeleteFolderFiles(folder);
}

std::string ProjectFilePath(const std::string& name) {
    return std::string(kProjectFolder) + "\\" + name;
}

// The last line has no line end, and the description, the paths and the date are fixed. Tests
// compare whole files with this text, so a change here changes what they expect of the shell.
std::string ProjectText(const std::string& engineer, const std::string& version) {
    return "\"Quillon Design\",\"C:\\TessaronRig\\Sheets\\amp.tssch\"\r\n"
           "\"Plexor Design\",\"C:\\TessaronRig\\Boards\\amp.ddf\"\r\n"
           "\"Engineer\",\"" +
           engineer + "\"\r\n\"Description\",\"Amplifier\"\r\n\"Version\",\"" + version +
           "\"\r\n\"Last Modified\",\"05-Mar-2024\"";
}

RunningEditor::RunningEditor(const char* fileName, const char* windowClass) {
    process_ = StartProcess(std::string("\"") + kSuiteFolder + "\\" + fileName + "\"").handle;
    if (!process_) return;
    // On a timeout the window stays null, which Up() reports; the constructor itself raises no
    // failure.
    WaitUntil([&] { return (window_ = FindWindowA(windowClass, nullptr)) != nullptr; },
              kStartDeadline);
}

RunningEditor::~RunningEditor() {
    // The editor is asked to close first and is terminated only if it has not ended by the
    // deadline.
    if (window_) PostMessageA(window_, WM_CLOSE, 0, 0);
    if (!process_) return;
    if (WaitForSingleObject(process_, static_cast<DWORD>(kActionDeadline.count())) != WAIT_OBJECT_0)
        TerminateProcess(process_, 1);
    CloseHandle(process_);
}

void ProjectsGuiTest::SetUp() {
    ShellGuiTest::SetUp();
    // Has to follow the base SetUp, which leaves the machine without settings of the shell.
    SetRegistryNumber(kShellSettingKey, "TipOfDay", 0);
    EmptyProjectFolder();
}

// The assertion ends only this method, not the calling test, which goes on after a missing box
// with the failure recorded.
void ProjectsGuiTest::AnswerMessageBox(ShellProcess& shell, const std::string& text, int button) {
    const HWND box = shell.WaitForMessageBox();
    ASSERT_NE(box, nullptr) << "no message box for: " << text;
    EXPECT_EQ(MessageBoxText(box), text);
    PostCommand(box, button);
    EXPECT_TRUE(
        WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }, kActionDeadline));
}

HWND ProjectsGuiTest::StartWithLastProject(ShellProcess& shell, const std::string& path,
                                           const std::string& engineer,
                                           const std::string& version) {
    WriteFileBytes(path, ProjectText(engineer, version));
    SetRegistryString(kShellSettingKey, "LastFile", path);
    const HWND window = StartShell(shell);
    // StartShell has already recorded the failure, so none is added here; only a wrong title needs
    // its own.
    if (window == nullptr) return nullptr;
    if (TitleBecomes(window, "Vantrel - [" + path + "]")) return window;
    ADD_FAILURE() << "title " << WindowText(window);
    return nullptr;
}

bool ProjectsGuiTest::TitleBecomes(HWND mainWindow, const std::string& title) {
    return WaitUntil([&] { return WindowText(mainWindow) == title; },
                     std::chrono::milliseconds(1500));
}

} // namespace rig
