/*
 * Fills the About box: OnInitDialog loads the icon and texts from the resources, and
 * DoDataExchange ties the texts to their controls.
 */
#include "app/about_dlg.h"

#include "framework/win_app.h"
#include "resources/resource_ids.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUT, nullptr) {}

void CAboutDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_NOTICE, noticeText_);
    exchange.Text(IDC_VERSION, versionText_);
}

bool CAboutDlg::OnInitDialog() {
    CWinApp& app = *CurrentApp();
    icon_ = app.LoadIcon(IDI_SHELL);
    noticeText_ = app.LoadString(IDS_NOTICE);
    versionText_ = app.LoadString(IDS_VERSION);
    SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    // Comes after the loads, since it passes the texts on.
    UpdateData(false);
    return true;
}
