/*
 * Swaps a control's window procedure for one that finds its object through a window property and
 * offers messages to the virtual handlers first. What they leave unhandled goes on to the saved
 * procedure.
 */
#include "framework/static_control.h"

namespace {
const char kObjectProperty[] = "CStatic.object";
}

CStatic::~CStatic() {
    if (hwnd_ != nullptr && original_ != nullptr && IsWindow(hwnd_)) {
        SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        RemovePropA(hwnd_, kObjectProperty);
    }
}

bool CStatic::SubclassDlgItem(int id, HWND dialog) {
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr || hwnd_ != nullptr) return false;
    hwnd_ = control;
    // The property has to be in place before the procedure is swapped, since WindowProc finds the
    // object only through it.
    SetPropA(control, kObjectProperty, this);
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc)));
    return true;
}

LRESULT CALLBACK CStatic::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = static_cast<CStatic*>(GetPropA(window, kObjectProperty));
    if (control == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    // Kept in a local because the member is cleared below, before the final call.
    WNDPROC original = control->original_;
    if (message == WM_PAINT && control->OnPaint()) return 0;
    if (LRESULT result = 0;
        message != WM_NCDESTROY && control->OnMessage(message, wParam, lParam, result))
        return result;
    // This is the window's last message: undoing the link here leaves the destructor nothing to
    // restore.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropA(window, kObjectProperty);
        control->hwnd_ = nullptr;
        control->original_ = nullptr;
    }
    return CallWindowProcA(original, window, message, wParam, lParam);
}
