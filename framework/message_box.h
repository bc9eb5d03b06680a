#pragma once
// Message boxes captioned with the program's name. A null owner means the
// application's main window.

#include <windows.h>

#include <string>

void ShowMessage(const std::string& text, HWND owner = nullptr);
// IDYES or IDNO.
int AskYesNo(const std::string& text, HWND owner = nullptr);
// IDYES, IDNO or IDCANCEL.
int AskYesNoCancel(const std::string& text, HWND owner = nullptr);
