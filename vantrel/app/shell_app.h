#pragma once
// The shell's application object: one running copy, the settings record,
// the main window's modal run and the application-wide commands.

#include "app/help_viewer.h"
#include "app/shell_settings.h"
#include "framework/win_app.h"

class CShellDlg;

class CShellApp : public CWinApp {
  public:
    ShellSettings settings;
    bool classRegistered = false;

    // The recent-file entries and the help command.
    bool OnCommand(int id) override;
    // Closes the help window when the main window goes.
    void CloseHelp() { help_.Close(); }

  protected:
    bool InitInstance() override;
    int ExitInstance() override;

  private:
    bool RegisterShellClass();

    CHelpViewer help_;
    // The main window while it runs.
    CShellDlg* shell_ = nullptr;
};

CShellApp& ShellApp();
