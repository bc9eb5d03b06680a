#pragma once
// Moves values between a dialog's controls and its members in one direction
// for all bindings at once: "take" (controls to members) or "show".

#include <windows.h>

#include <string>

class DataExchange {
  public:
    DataExchange(HWND dialog, bool take) : dialog_(dialog), take_(take) {}

    bool Taking() const { return take_; }
    void Text(int id, std::string& value);
    // 1 ticked, 0 not, 2 indeterminate.
    void Check(int id, int& value);

  private:
    HWND dialog_;
    bool take_;
};

// Whole text of a window, of any length.
std::string WindowText(HWND window);
