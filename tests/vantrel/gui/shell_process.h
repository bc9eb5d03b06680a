#pragma once
// One run of the real Vantrel.exe, started by the test and driven from
// outside like a user would: its windows are found by process, read through
// window messages and closed the way the user closes them.

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

namespace rig {

using std::chrono::milliseconds;
inline constexpr milliseconds kStartDeadline{15000};
inline constexpr milliseconds kActionDeadline{5000};

// Control ids of the main window.
inline constexpr int kTabControl = 1000;
// Control ids of the Tip of the Day.
inline constexpr int kNextTipButton = 1003;
inline constexpr int kShowTipsCheckBox = 1028;
inline constexpr int kTipText = 1031;
// Commands of the main window's menu.
inline constexpr int kExitCommand = 32781;
inline constexpr int kShowTipsCommand = 32788;
inline constexpr int kAboutCommand = 32790;

class ShellProcess {
  public:
    ShellProcess() = default;
    // A run that is still going when the test ends is closed, its unsaved
    // changes dropped, or else stopped.
    ~ShellProcess();
    ShellProcess(const ShellProcess&) = delete;
    ShellProcess& operator=(const ShellProcess&) = delete;

    // Starts Vantrel.exe from beside the test program in `currentFolder`
    // (the test's own when empty); false when it could not be created.
    bool Start(const std::string& currentFolder = std::string());
    // Starts the shell at `programPath` (an installed copy, say) instead.
    bool StartProgram(const std::string& programPath,
                      const std::string& currentFolder = std::string());
    // The same for a path that the ANSI code page may not hold.
    bool StartProgram(const std::wstring& programPath);
    DWORD Id() const { return processId_; }
    bool Running() const;

    // The visible main window, once its title is set; nullptr at the deadline.
    HWND WaitForMainWindow(milliseconds deadline = kStartDeadline);
    // The visible dialog of this process titled `title`; nullptr at the deadline.
    HWND WaitForDialog(const std::string& title, milliseconds deadline = kActionDeadline);
    // A visible message box of this process; nullptr at the deadline.
    HWND WaitForMessageBox(milliseconds deadline = kActionDeadline);
    // The visible dialog titled `title`, or nullptr, after the shell has
    // handled everything sent to it so far.
    HWND VisibleDialog(const std::string& title) const;

    // Until the process has ended; true when it did in time.
    bool WaitForExit(milliseconds deadline = kActionDeadline);
    // Closes the main window through its close box message and waits for the end.
    bool CloseAndWait(milliseconds deadline = kActionDeadline);
    // The same for a run that may hold unsaved changes: the question about
    // them is answered No.
    bool CloseDroppingChanges(milliseconds deadline = kActionDeadline);

  private:
    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
    HWND mainWindow_ = nullptr;
};

// Starts a command line in `folder` (the test's own current folder when
// empty) with these creation flags; its process handle, which the caller
// closes, and id, or a null handle when it could not be created.
struct StartedProcess {
    HANDLE handle = nullptr;
    DWORD id = 0;
};
StartedProcess StartProcess(std::string commandLine, const std::string& folder = std::string(),
                            DWORD flags = 0);

// The exit status of `process` once it has ended, or -1 when it does not end
// by the deadline (or is null).
int ExitStatus(HANDLE process, milliseconds deadline);

// Runs a command line without a console window in `folder` (the test's own
// current folder when empty) and waits for its end; its exit status, or -1
// when it did not start or did not end by the deadline.
int RunAndWait(std::string commandLine, const std::string& folder = std::string(),
               milliseconds deadline = kStartDeadline);

// Waits until the window's thread has handled every message sent before;
// false when it does not answer in time.
bool Settle(HWND window, milliseconds deadline = kActionDeadline);
// Index of the selected tab of the main window.
int SelectedTab(HWND mainWindow);
// The visible pages inside the main window's tab control.
std::vector<HWND> VisiblePages(HWND mainWindow);
// The control that has the keyboard focus in the window's thread, or nullptr.
HWND FocusedControl(HWND window);

} // namespace rig
