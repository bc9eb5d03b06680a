// The shell's twin for timing its start: the same main window from the
// shell's own resources (menu, button icons, tab control with its three
// pages, the same title and place on the screen), common controls set up the
// same way, and nothing else: no settings, no project, no timer, no tooltips.

#include <windows.h>

#include <commctrl.h>

#include "resource_ids.h"

namespace {

struct IconButton {
    int control;
    int icon;
};

// SetUp walks this table, so a row here is enough to give one more of the dialog's buttons its
// icon.
constexpr IconButton kButtons[] = {
    {ID_PROJECT_NEW, IDI_NEW},
    {ID_PROJECT_OPEN, IDI_OPEN},
    {ID_PROJECT_SAVE, IDI_SAVE},
    {IDC_START_LIBRARY_MANAGER, IDI_LIBRARY_MANAGER},
    {IDC_START_SCHEMATIC_EDITOR, IDI_SCHEMATIC_EDITOR},
    {IDC_START_BOARD_EDITOR, IDI_BOARD_EDITOR},
    {IDC_START_LIVE_UPDATE, IDI_LIVE_UPDATE},
};
// Entry i names tab i and entry i of kPages is its page, so both arrays keep one order. The two
// loops in SetUp run to a literal 3, which must change along with them.
const char* const kTabNames[] = {"Projects", "Design Manager", "E-mail"};
constexpr int kPages[] = {IDD_PROJECTS_PAGE, IDD_DESIGN_MANAGER_PAGE, IDD_EMAIL_PAGE};

INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

// MulDiv rounds to the nearest pixel. At 96 dpi a value stays as it is; at 144 dpi, 10 becomes 15
// and 30 becomes 45.
int Scaled(HWND window, int pixels) {
    HDC dc = GetDC(window);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(window, dc);
    return MulDiv(pixels, dpi, 96);
}

void SetUp(HWND dialog) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    const HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_SHELL));
    SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    for (const IconButton& button : kButtons) {
        // LR_SHARED leaves the image to the system, so nothing here destroys it.
        const HANDLE image =
            LoadImageA(instance, MAKEINTRESOURCEA(button.icon), IMAGE_ICON, 16, 16, LR_SHARED);
        SendDlgItemMessageA(dialog, button.control, BM_SETIMAGE, IMAGE_ICON,
                            reinterpret_cast<LPARAM>(image));
    }
    const HWND tabs = GetDlgItem(dialog, IDC_TABS);
    for (int i = 0; i < 3; ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(kTabNames[i]);
        SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&item));
    }
    for (int i = 0; i < 3; ++i) {
        // CreateDialogParamA returns after the page's WM_INITDIALOG, so all three pages are built
        // within the dialog's own set-up, although two of them stay hidden.
        const HWND page =
            CreateDialogParamA(instance, MAKEINTRESOURCEA(kPages[i]), tabs, PageProc, 0);
        SetWindowPos(page, nullptr, Scaled(dialog, 10), Scaled(dialog, 30), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(page, i == 0 ? SW_SHOW : SW_HIDE);
    }
    SetWindowTextA(dialog, "Vantrel - [Untitled]");
    RECT window;
    RECT work;
    GetWindowRect(dialog, &window);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // Adding work.left and work.top matters when a taskbar takes the left or top edge. With a work
    // area from 60 to 1920 and a window 800 wide, x is 60 + (1860 - 800) / 2 = 590.
    const int x = work.left + (work.right - work.left - (window.right - window.left)) / 2;
    const int y = work.top + (work.bottom - work.top - (window.bottom - window.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK ShellProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetUp(dialog);
        return TRUE;
    }
    // The default dialog handling turns WM_CLOSE into this command, so closing the window from
    // outside ends the program here too.
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The tab control's class must be registered before the template is loaded, or the dialog
    // could not be created.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_SHELL), nullptr, ShellProc, 0);
    return 0;
}
