/*
 * Gathers the windows first and disables them only after the enumeration has ended.
 */
#include "framework/modeless_windows.h"

CModelessWindowsDisabled::CModelessWindowsDisabled() {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) -> BOOL {
            // Windows already disabled stay off the list, so the destructor does not enable them.
            if (IsWindowEnabled(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&disabled_));
    for (HWND window : disabled_)
        EnableWindow(window, FALSE);
}

CModelessWindowsDisabled::~CModelessWindowsDisabled() {
    // A listed window may have been destroyed meanwhile.
    for (HWND window : disabled_)
        if (IsWindow(window)) EnableWindow(window, TRUE);
}
