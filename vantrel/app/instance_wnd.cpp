/*
 * Creates the hidden window and redirects its messages to WindowProc, which keeps the window's
 * earlier procedure and passes each message on to it. When the window is shown, WindowProc brings
 * the main window forward.
 */
#include "app/instance_wnd.h"

#include "framework/dialog.h"
#include "framework/win_app.h"

bool CInstanceWnd::Create(HINSTANCE instance, const char* className, const char* title) {
    hwnd_ = CreateWindowExA(WS_EX_TRANSPARENT, className, title, 0, 0, 0, 10, 10, nullptr, nullptr,
                            instance, nullptr);
    if (hwnd_ == nullptr) return false;
    // The class uses the system's default procedure; this object takes over its one message.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Follows the storing of the object, which WindowProc looks up.
    classProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc)));
    return true;
}

void CInstanceWnd::Destroy() {
    if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

LRESULT CALLBACK CInstanceWnd::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<CInstanceWnd*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    WNDPROC classProc = self ? self->classProc_ : DefWindowProcA;
    if (message == WM_NCDESTROY && self) {
        // Undoes the redirection before the last message is passed on, so that the window no
        // longer refers to this object.
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc));
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
    }
    LRESULT result = CallWindowProcA(classProc, window, message, wParam, lParam);
    CWinApp* app = CurrentApp();
    // Hiding the window sends the same message with wParam 0, which must do nothing.
    if (message == WM_SHOWWINDOW && wParam != 0 && self && app && app->mainWindow) {
        HWND main = app->mainWindow->hwnd();
        if (main != nullptr) {
            // SW_RESTORE then has a minimised window to bring back and activate.
            if (!IsIconic(main)) ShowWindow(main, SW_MINIMIZE);
            ShowWindow(main, SW_RESTORE);
        }
    }
    return result;
}
