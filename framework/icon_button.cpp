/*
 * Sends BM_SETIMAGE and drops the result, the handle of the previous image.
 */
#include "framework/icon_button.h"

void SetButtonIcon(HWND dialog, int id, HICON icon) {
    SendDlgItemMessageA(dialog, id, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
}
