#pragma once
// The hidden window by which a second copy of the shell finds the running
// one. Being shown (by that second copy) brings the application's main window
// to the front.

#include <windows.h>

class CInstanceWnd {
  public:
    CInstanceWnd() = default;
    ~CInstanceWnd() { Destroy(); }
    CInstanceWnd(const CInstanceWnd&) = delete;
    CInstanceWnd& operator=(const CInstanceWnd&) = delete;

    // Creates the window of the registered class className, never shown by this copy.
    bool Create(HINSTANCE instance, const char* className, const char* title);
    void Destroy();

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    WNDPROC classProc_ = nullptr;
};
