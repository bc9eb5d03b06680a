#include "framework/property_page.h"

bool CPropertyPage::CreatePage(HWND tabControl) {
    if (!Create(tabControl)) return false;
    ShowWindow(hwnd(), SW_HIDE);
    return true;
}

void CPropertyPage::Show(bool visible) {
    if (hwnd() == nullptr) return;
    ShowWindow(hwnd(), visible ? SW_SHOW : SW_HIDE);
    if (visible) OnPageShown();
}

void CPropertyPage::FocusNextControl(bool previous) {
    HWND focus = GetFocus();
    if (focus != nullptr && !IsChild(hwnd(), focus)) focus = nullptr;
    HWND next = GetNextDlgTabItem(hwnd(), focus, previous ? TRUE : FALSE);
    if (next == nullptr) return;
    // The top dialog moves the focus the way the Tab key would, default
    // button and edit selection included.
    SendMessageA(GetAncestor(hwnd(), GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
}
