/*
 * Scales by the vertical resolution, falling back to 96: 10 pixels at 144 dpi give 15.
 */
#include "framework/screen_pixels.h"

int ScreenPixels(HWND window, int pixels) {
    HDC dc = GetDC(window);
    const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
    if (dc) ReleaseDC(window, dc);
    return MulDiv(pixels, dpi > 0 ? dpi : 96, 96);
}
