/*
 * Runs the shell from start to end inside InitInstance. A second copy signals the first through
 * its hidden window and leaves; the first loads the settings, runs the main window modally and
 * saves the user's settings once it closes. The hidden window appears only when the main window
 * reports that it is shown, and shell_ and mainWindow are set only during the modal run.
 */
#include "app/shell_app.h"

#include <commctrl.h>

#include "app/shell_dlg.h"
#include "common/path_helpers.h"
#include "resources/resource_ids.h"

// The menu's place holder carries the first recent-file command.
static_assert(ID_RECENT_FILE_FIRST == kFirstRecentFileCommand);

namespace {

// The recent-file list holds at most this many entries.
constexpr size_t kRecentFiles = 9;

} // namespace

// The class is named after the program, the name InitInstance searches for. Its default procedure
// suffices because CInstanceWnd puts its own in place.
bool CShellApp::RegisterShellClass() {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = Instance();
    windowClass.hIcon = LoadIcon(IDI_SHELL);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = ProgramName().c_str();
    return RegisterClassA(&windowClass) != 0;
}

bool CShellApp::InitInstance() {
    // A running copy owns a hidden window of our class; showing it brings that copy forward.
    if (HWND running = FindWindowA(ProgramName().c_str(), nullptr)) {
        // Showing the window is the signal that CInstanceWnd reacts to; hiding it again lets the
        // next copy's show count as a change.
        ShowWindow(running, SW_SHOWNORMAL);
        ShowWindow(running, SW_HIDE);
        return false;
    }
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    SetAnsiCodePage(GetACP());
    SetRegistryKey("Tessaron Technology BV");
    LoadStdProfileSettings(kRecentFiles);
    if (!settings.LoadSettings()) return false;

    {
        CShellDlg shell(settings, [this] { OnMainWindowShown(); });
        mainWindow = &shell;
        shell_ = &shell;
        shell.DoModal();
        // The help window belongs to the main window, which has closed.
        help_.Close();
        shell_ = nullptr;
        mainWindow = nullptr;
    }
    settings.SaveUserSettings();
    // A class cannot be unregistered while a window of it exists, so the window goes before
    // ExitInstance runs.
    instanceWnd_.Destroy();
    // False after a normal run too: DoModal has already handled the whole session.
    return false;
}

void CShellApp::OnMainWindowShown() {
    classRegistered = RegisterShellClass();
    if (classRegistered) instanceWnd_.Create(Instance(), ProgramName().c_str(), "Vantrel");
}

int CShellApp::ExitInstance() {
    if (classRegistered) UnregisterClassA(ProgramName().c_str(), Instance());
    return CWinApp::ExitInstance();
}

bool CShellApp::OnCommand(int id) {
    if (id == ID_HELP_CONTENTS) {
        const std::string helpFile = DirectoryOf(ProgramPath()) + ProgramName() + ".HLP";
        help_.Open(helpFile, shell_ ? shell_->hwnd() : nullptr);
        return true;
    }
    if (id >= kFirstRecentFileCommand && id <= kLastRecentFileCommand) {
        // The first recent-file command gives index 0.
        const size_t n = static_cast<size_t>(id - kFirstRecentFileCommand);
        if (shell_ != nullptr && n < RecentFiles().size())
            shell_->OpenRecentProject(static_cast<int>(n));
        // A command without a matching entry, or without a main window, still counts as handled.
        return true;
    }
    return CWinApp::OnCommand(id);
}
