#pragma once
// The shell's main window: the button row, the tab control with the three
// pages, the menu, the once-a-second tick and the title. The modules see it
// only as a ShellWindow.

#include <array>
#include <functional>

#include "app/shell_commands.h"
#include "app/tip_dlg.h"
#include "common/shell_window.h"
#include "designmgr/design_manager_page.h"
#include "framework/dialog.h"
#include "framework/tool_tips.h"
#include "mail/email_page.h"
#include "projects/projects_page.h"

class CHelpViewer;
class ShellSettings;

class CShellDlg : public CDialog, public ShellWindow {
  public:
    // whenShown runs once the window is on the screen, after its set-up;
    // whenSessionEnds when the Windows session ends, which may end the
    // process before the modal run returns; help shows the help file.
    CShellDlg(ShellSettings& settings, CHelpViewer& help, std::function<void()> whenShown,
              std::function<void()> whenSessionEnds);

    HWND Owner() const override { return hwnd(); }
    void UpdateTitle() override;
    bool SelectPage(int index) override;
    int CurrentPage() const override;
    void FocusTabs() override;
    void BringToFront() override;
    void WriteSuiteProfile() override;
    void DeleteDesignLog() override;
    void BeginProgramWait() override;
    void EndProgramWait() override;

    bool PreTranslateMessage(MSG& message) override;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // The close box, Alt+F4 and the system menu's Close: as File, Exit.
    void OnCancel() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void OnTimer(UINT_PTR id) override;
    bool OnPaint() override;
    bool OnSysCommand(WPARAM command) override;
    void OnInitMenu(HMENU menu) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    void OnDestroy() override;

  private:
    // One row per tab, in tab order.
    struct ShellPage {
        const char* tab;
        CPropertyPage* page;
    };

    void ShowPage(int index);
    void StartTick();
    bool OnSessionEnding(UINT message, WPARAM wParam, INT_PTR& result);

    ShellSettings& settings_;
    const std::function<void()> whenShown_;
    const std::function<void()> whenSessionEnds_;
    CTipDlg tipDialog_;
    CProjects projectsPage_;
    CDesignManager designManagerPage_;
    CEmail emailPage_;
    ShellCommandContext commands_;
    const std::array<ShellPage, 3> pages_;
    // Main icon first, then the seven buttons' icons in the order of kButtons.
    std::array<HICON, 8> icons_{};
    HACCEL keys_ = nullptr;
    HWND tabs_ = nullptr;
    CToolTips toolTips_;
    int programWaits_ = 0;
    // Set by the end-of-session question when the session may end.
    bool sessionMayEnd_ = false;
};
