#pragma once
// The program declares itself DPI aware, so what is laid out in dialog units
// grows with the user's text size. Fixed pixel measures must grow with it.

#include <windows.h>

// `pixels` as meant at 96 dots per inch, on the screen of `window`.
int ScreenPixels(HWND window, int pixels);
