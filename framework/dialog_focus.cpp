/*
 * Sends WM_NEXTDLGCTL to the root window, TRUE marking wParam as a handle.
 */
#include "framework/dialog_focus.h"

void MoveFocusTo(HWND control) {
    if (control == nullptr) return;
    SendMessageA(GetAncestor(control, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control),
                 TRUE);
}
