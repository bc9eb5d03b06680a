#pragma once
// Push buttons that show an icon instead of text (style BS_ICON).

#include <windows.h>

void SetButtonIcon(HWND dialog, int id, HICON icon);
