#pragma once
// The shell's application object: one running copy, the settings record,
// the help window and the main window's modal run.

#include "app/help_viewer.h"
#include "app/instance_wnd.h"
#include "app/shell_settings.h"
#include "framework/win_app.h"

class CShellApp : public CWinApp {
  protected:
    bool InitInstance() override;
    int ExitInstance() override;

  private:
    bool RegisterShellClass();
    // Registers the class and creates the hidden window by which a second
    // copy finds this one, once the main window is on the screen: a copy
    // started before then would have nothing to bring forward yet.
    void OnMainWindowShown();
    // What the end of a run saves, for a Windows session that ends the
    // process before the run returns.
    void SaveOnExit();

    ShellSettings settings_;
    bool classRegistered_ = false;
    CHelpViewer help_;
    CInstanceWnd instanceWnd_;
};
