#pragma once
// Moving the input focus inside a dialog.

#include <windows.h>

// Gives control the focus the way the Tab key would, through its top-level
// dialog: the default button and the edit selection follow, and the control
// that loses the focus gets its focus-loss notification.
void MoveFocusTo(HWND control);
