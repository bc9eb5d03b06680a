#pragma once
// A static control of a dialog taken over (subclassed) so that a derived
// class can paint it itself.

#include <windows.h>

class CStatic {
  public:
    CStatic() = default;
    virtual ~CStatic();
    CStatic(const CStatic&) = delete;
    CStatic& operator=(const CStatic&) = delete;

    // Takes over control id of dialog; false when there is no such control.
    bool SubclassDlgItem(int id, HWND dialog);
    HWND hwnd() const { return hwnd_; }

  protected:
    // True when the control painted itself; false lets the system paint it.
    virtual bool OnPaint() { return false; }
    // Any other message before the control's own handling; true when
    // handled, with the message's result in `result`.
    virtual bool OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    WNDPROC original_ = nullptr;
};
