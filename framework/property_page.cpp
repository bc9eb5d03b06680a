#include "framework/property_page.h"

#include "framework/dialog_focus.h"

bool CPropertyPage::CreatePage(HWND tabControl) {
    if (!Create(tabControl)) return false;
    ShowWindow(hwnd(), SW_HIDE);
    return true;
}

void CPropertyPage::Show(bool visible) {
    if (hwnd() == nullptr) return;
    ShowWindow(hwnd(), visible ? SW_SHOW : SW_HIDE);
    // While the main window is still being set up the page is not on the
    // screen yet, and the dialog manager gives the focus away afterwards.
    if (visible && IsWindowVisible(hwnd())) MoveFocusTo(GetDlgItem(firstControl_));
}

void CPropertyPage::FocusNextControl(bool previous) {
    HWND focus = GetFocus();
    if (focus != nullptr && !IsChild(hwnd(), focus)) focus = nullptr;
    HWND next = GetNextDlgTabItem(hwnd(), focus, previous ? TRUE : FALSE);
    MoveFocusTo(next);
}
