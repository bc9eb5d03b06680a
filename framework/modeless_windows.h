#pragma once
// While another program's dialog runs on the application's behalf (a mail
// client's compose window, for example), the application's own windows must
// not take input: for its lifetime an object of this class keeps every
// enabled top-level window of the calling thread disabled.

#include <windows.h>

#include <vector>

class CModelessWindowsDisabled {
  public:
    CModelessWindowsDisabled();
    // Enables again exactly the windows it disabled.
    ~CModelessWindowsDisabled();
    CModelessWindowsDisabled(const CModelessWindowsDisabled&) = delete;
    CModelessWindowsDisabled& operator=(const CModelessWindowsDisabled&) = delete;

  private:
    std::vector<HWND> disabled_;
};
