#pragma once
// The shell's own help viewer: a window that shows the text of the help
// file beside the program.

#include <windows.h>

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
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    HWND text_ = nullptr;
    HFONT font_ = nullptr;
};
