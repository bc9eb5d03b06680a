#pragma once
// The shell's own help viewer: a window over the main window that shows the
// text of the help file beside the program, as wide as its longest line.

#include <windows.h>

#include <cstddef>
#include <string>

class CHelpViewer {
  public:
    CHelpViewer() = default;
    ~CHelpViewer() { Close(); }
    CHelpViewer(const CHelpViewer&) = delete;
    CHelpViewer& operator=(const CHelpViewer&) = delete;

    // Shows the file from its start (its contents page), reusing an open
    // window. A file that cannot be read is reported in a message box.
    void Open(const std::string& helpFile, HWND owner);
    void Close();
    HWND hwnd() const { return window_; }

  private:
    void PlaceOver(HWND owner, size_t columns);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    HWND text_ = nullptr;
    HFONT font_ = nullptr;
};
