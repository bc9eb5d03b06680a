/*
 * Starts the shell or another program and watches it from outside through its process handle and
 * its top-level windows. Starting stores the handle and the process id; the waits then search the
 * windows of that id and give up early once the process has ended. WaitForMainWindow also
 * remembers the window it finds, and both ways of closing post to that window, so it has to be
 * called before them. The free functions cover programs run without a ShellProcess and questions
 * put to a window, with a time limit on the messages they send.
 */
#include "shell_process.h"

#include "suite_machine.h"
#include "wait_until.h"
#include "window_probe.h"

#include <commctrl.h>

#include <utility>

namespace rig {

namespace {

bool IsMainWindowTitle(const std::string& title) {
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // whatever project name follows.
    return title.rfind("Vantrel - [", 0) == 0;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

} // namespace

// Tries an orderly close first, giving up unsaved changes, and terminates the process only if that
// fails. Termination is not immediate, hence the wait, which keeps the old shell from running into
// the next test.
ShellProcess::~ShellProcess() {
    if (!process_) return;
    if (Running() && !CloseDroppingChanges()) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

bool ShellProcess::Start(const std::string& currentFolder) {
    return StartProgram(TestProgramFolder() + "Vantrel.exe", currentFolder);
}

bool ShellProcess::StartProgram(const std::string& programPath, const std::string& currentFolder) {
    const StartedProcess started = StartProcess("\"" + programPath + "\"", currentFolder);
    process_ = started.handle;
    processId_ = started.id;
    return process_ != nullptr;
}

// For paths that the ANSI code page cannot express.
bool ShellProcess::StartProgram(const std::wstring& programPath) {
    // CreateProcessW may write into the command line, so it needs a buffer of its own that can be
    // changed.
    std::wstring commandLine = L"\"" + programPath + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
        return false;
    // Only the process handle is needed later; the destructor closes it.
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    processId_ = info.dwProcessId;
    return true;
}

bool ShellProcess::Running() const {
    // A wait of zero length times out exactly when the process has not ended yet. Without a
    // process the answer is false.
    return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

HWND ShellProcess::WaitForMainWindow(milliseconds deadline) {
    WaitUntil(
        [&] {
            mainWindow_ =
                FindVisibleDialog(TopLevelWindowsOfProcess(processId_), IsMainWindowTitle);
            // Also stops when the process has ended, so a shell that fails at start does not cost
            // the full deadline; the result is then null.
            return mainWindow_ != nullptr || !Running();
        },
        deadline);
    return mainWindow_;
}

HWND ShellProcess::WaitForDialog(const std::string& title, milliseconds deadline) {
    HWND dialog = nullptr;
    WaitUntil(
        [&] {
            // The title has to match in full, unlike the main window's, of which only the
            // beginning is compared.
            dialog = FindVisibleDialog(TopLevelWindowsOfProcess(processId_),
                                       [&](const std::string& text) { return text == title; });
            return dialog != nullptr || !Running();
        },
        deadline);
    return dialog;
}

HWND ShellProcess::WaitForMessageBox(milliseconds deadline) {
    HWND box = nullptr;
    WaitUntil(
        [&] {
            for (HWND window : TopLevelWindowsOfProcess(processId_)) {
                // If several boxes are visible, the last one in the list is returned.
                if (IsWindowVisible(window) && IsMessageBox(window)) box = window;
            }
            return box != nullptr || !Running();
        },
        deadline);
    return box;
}

HWND ShellProcess::VisibleDialog(const std::string& title) const {
    // Lets the main window answer a message before the search. The search itself is made once and
    // does not wait for a dialog to appear.
    if (mainWindow_) Settle(mainWindow_);
    return FindVisibleDialog(TopLevelWindowsOfProcess(processId_),
                             [&](const std::string& text) { return text == title; });
}

bool ShellProcess::WaitForExit(milliseconds deadline) {
    if (!process_) return false;
    return WaitForSingleObject(process_, static_cast<DWORD>(deadline.count())) == WAIT_OBJECT_0;
}

// Answers no questions: if the shell asks about unsaved changes, it keeps running and this returns
// false at the deadline.
bool ShellProcess::CloseAndWait(milliseconds deadline) {
    if (mainWindow_) PostMessageA(mainWindow_, WM_CLOSE, 0, 0);
    return WaitForExit(deadline);
}

bool ShellProcess::CloseDroppingChanges(milliseconds deadline) {
    if (mainWindow_) PostMessageA(mainWindow_, WM_CLOSE, 0, 0);
    return WaitUntil(
        [&] {
            // Looks for the question again on each poll, since it appears some time after the
            // close was posted. Other message boxes are left alone, so an unexpected one makes the
            // call fail at the deadline instead of being hidden.
            for (HWND window : TopLevelWindowsOfProcess(processId_)) {
                if (IsWindowVisible(window) && IsMessageBox(window) &&
                    MessageBoxText(window) == "Save the current project?")
                    PostCommand(window, IDNO);
            }
            return !Running();
        },
        deadline);
}

// The command line is taken by value because CreateProcessA needs a buffer it may change. An empty
// folder means the caller's current folder. The caller has to close the returned handle; it is
// null on failure.
StartedProcess StartProcess(std::string commandLine, const std::string& folder, DWORD flags) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, flags, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info))
        return StartedProcess{};
    CloseHandle(info.hThread);
    return StartedProcess{info.hProcess, info.dwProcessId};
}

// Gives -1 for a null handle and for a process that has not ended in time. The handle stays open.
int ExitStatus(HANDLE process, milliseconds deadline) {
    DWORD status = static_cast<DWORD>(-1);
    if (process &&
        WaitForSingleObject(process, static_cast<DWORD>(deadline.count())) == WAIT_OBJECT_0)
        GetExitCodeProcess(process, &status);
    return static_cast<int>(status);
}

// A result of -1 can mean that the program did not start or that it ran past the deadline; in the
// second case it goes on running, as only the handle is closed.
int RunAndWait(std::string commandLine, const std::string& folder, milliseconds deadline) {
    const StartedProcess started = StartProcess(std::move(commandLine), folder, CREATE_NO_WINDOW);
    if (!started.handle) return -1;
    const int status = ExitStatus(started.handle, deadline);
    CloseHandle(started.handle);
    return status;
}

bool Settle(HWND window, milliseconds deadline) {
    DWORD_PTR result = 0;
    // WM_NULL has no effect of its own, so an answer shows just that the window's thread is
    // handling messages.
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL,
                               static_cast<UINT>(deadline.count()), &result) != 0;
}

int SelectedTab(HWND mainWindow) {
    // The start value of -1 is also what the tab control returns without a selection, so no answer
    // and no selected tab look alike.
    DWORD_PTR selected = static_cast<DWORD_PTR>(-1);
    SendMessageTimeoutA(GetDlgItem(mainWindow, kTabControl), TCM_GETCURSEL, 0, 0, SMTO_NORMAL,
                        static_cast<UINT>(kActionDeadline.count()), &selected);
    return static_cast<int>(selected);
}

std::vector<HWND> VisiblePages(HWND mainWindow) {
    const HWND tabs = GetDlgItem(mainWindow, kTabControl);
    std::vector<HWND> children;
    EnumChildWindows(tabs, CollectChild, reinterpret_cast<LPARAM>(&children));
    std::vector<HWND> pages;
    for (HWND child : children) {
        // EnumChildWindows also reports the controls inside the pages, so only direct children of
        // the tab control count. "#32770" is the window class of dialogs.
        if (GetParent(child) == tabs && ClassNameOf(child) == "#32770" && IsWindowVisible(child))
            pages.push_back(child);
    }
    return pages;
}

HWND FocusedControl(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GetFocus sees only the calling thread's windows, so the focus is asked of the thread that
    // owns the window.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

} // namespace rig
