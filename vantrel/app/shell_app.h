#pragma once
// The shell's application object: one running copy, the settings record,
// the main window's modal run and the application-wide commands.

#include "app/help_viewer.h"
#include "app/instance_wnd.h"
#include "app/shell_settings.h"
#include "framework/win_app.h"

class CShellDlg;

class CShellApp : public CWinApp {
  public:
    ShellSettings settings;
    bool classRegistered = false;

    // The recent-file entries and the help command.
    bool OnCommand(int id) override;

  protected:
    bool InitInstance() override;
    int ExitInstance() override;

  private:
    bool RegisterShellClass();
    // Registers the class and creates the hidden window by which a second
    // copy finds this one, once the main window is on the screen: a copy
    // started before then would have nothing to bring forward yet.
    void OnMainWindowShown();

    CHelpViewer help_;
    CInstanceWnd instanceWnd_;
    // The main window while it runs.
    CShellDlg* shell_ = nullptr;
};
