#pragma once
// The shell's main window: the button row, the tab control with the three
// pages, the menu, the once-a-second tick and the title.

#include <array>

#include "app/tip_dlg.h"
#include "designmgr/design_manager_page.h"
#include "designmgr/email_page.h"
#include "framework/dialog.h"
#include "framework/tool_tips.h"
#include "projects/projects_page.h"

class CShellDlg : public CDialog {
  public:
    CShellDlg();

    void UpdateTitle();
    // Selects tab index and shows its page; false, changing nothing, for a
    // tab that does not exist or that the tab control refuses.
    bool SelectPage(int index);
    int CurrentPage() const;
    HWND TabControl() const { return tabs_; }

    bool PreTranslateMessage(MSG& message) override;

    CTipDlg tipDialog;
    CProjects projectsPage;
    CDesignManager designManagerPage;
    CEmail emailPage;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void OnTimer(UINT_PTR id) override;
    bool OnPaint() override;
    bool OnSysCommand(WPARAM command) override;
    void OnInitMenu(HMENU menu) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    void OnDestroy() override;

  private:
    static constexpr int kPageCount = 3;

    void ShowPage(int index);
    CPropertyPage& Page(int index);
    void RunAboutBox();

    // Main icon first, then the seven buttons' icons in the order of kButtons.
    std::array<HICON, 8> icons_{};
    HACCEL keys_ = nullptr;
    HWND tabs_ = nullptr;
    CToolTips toolTips_;
};
