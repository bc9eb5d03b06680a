/*
 * Runs the shell's whole life inside InitInstance: look for a running copy, load the settings, run
 * the main window modally, then save. The main window calls back into this object twice: once
 * shown, to create the window a second copy looks for, and at the end of a Windows session, to
 * save early.
 */
#include "app/shell_app.h"

#include <commctrl.h>

#include "app/settings_loader.h"
#include "app/shell_commands.h"
#include "app/shell_dlg.h"
#include "common/path_helpers.h"
#include "resources/resource_ids.h"

bool CShellApp::RegisterShellClass() {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = Instance();
    windowClass.hIcon = LoadIcon(IDI_SHELL);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    // This must be the name that InitInstance passes to FindWindowA.
    windowClass.lpszClassName = ProgramName().c_str();
    return RegisterClassA(&windowClass) != 0;
}

bool CShellApp::InitInstance() {
    // A running copy owns a hidden window of our class; showing it brings that copy forward.
    if (HWND running = FindWindowA(ProgramName().c_str(), nullptr)) {
        ShowWindow(running, SW_SHOWNORMAL);
        // Hiding it again lets the next copy's show count as a change and signal once more.
        ShowWindow(running, SW_HIDE);
        return false;
    }
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    SetAnsiCodePage(GetACP());
    SetRegistryKey("Tessaron Technology BV");
    LoadStdProfileSettings(kRecentFiles);
    if (!LoadSettings(settings_)) return false;

    {
        CShellDlg shell(
            settings_, help_, [this] { OnMainWindowShown(); }, [this] { SaveOnExit(); });
        mainWindow = &shell;
        shell.DoModal();
        // The help window belongs to the main window, which has closed.
        help_.Close();
        mainWindow = nullptr;
    }
    SaveUserSettings(settings_);
    // UnregisterClassA in ExitInstance fails while a window of the class exists, so the window
    // goes first.
    instanceWnd_.Destroy();
    return false;
}

void CShellApp::SaveOnExit() {
    SaveUserSettings(settings_);
    SaveRecentFileList();
}

void CShellApp::OnMainWindowShown() {
    classRegistered_ = RegisterShellClass();
    if (classRegistered_) instanceWnd_.Create(Instance(), ProgramName().c_str(), "Vantrel");
}

int CShellApp::ExitInstance() {
    if (classRegistered_) UnregisterClassA(ProgramName().c_str(), Instance());
    return CWinApp::ExitInstance();
}
