/*
 * Shows a text file in a top-level window filled by a read-only edit control. Opening reads the
 * whole file, converts its line ends and creates a window only when none is open. Creation runs
 * WindowProc, which makes the edit control and the font that the sizing step then measures. When
 * the window is destroyed, WindowProc clears the stored handles, and the next opening starts
 * afresh.
 */
#include "app/help_viewer.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/help_text.h"
#include "framework/message_box.h"
#include "resources/resource_ids.h"

namespace {

const char kClassName[] = "VantrelHelpViewer";
// The viewer's height in lines of text; its width follows the longest line.
constexpr int kVisibleLines = 32;
// One character more than the longest line, so that no line wraps early.
constexpr size_t kSpareColumns = 1;

bool EnsureViewerClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // Registering the same class name twice fails, so a later Open stops here with success.
    if (GetClassInfoExA(instance, kClassName, &windowClass)) return true;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_SHELL));
    windowClass.lpszClassName = kClassName;
    return RegisterClassExA(&windowClass) != 0;
}

} // namespace

void CHelpViewer::Open(const std::string& helpFile, HWND owner) {
    std::ifstream file(helpFile, std::ios::binary);
    if (!file) {
        ShowMessage("Unable to open the help file " + helpFile);
        return;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());

    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!EnsureViewerClass(instance, WindowProc)) return;
    const std::string text = HelpTextForDisplay(bytes);
    if (window_ == nullptr) {
        // The object's pointer travels to WindowProc in the creation parameters. WM_CREATE is
        // handled before this call returns, so text_ and font_ are set by the time PlaceOver uses
        // them. The size given here lasts only until then.
        window_ = CreateWindowExA(0, kClassName, "Vantrel Help", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 680, 480, owner, nullptr, instance, this);
        if (window_ == nullptr) return;
        // Only a new window is placed; one already open keeps the position and size the user gave
        // it.
        PlaceOver(owner, LongestLineColumns(text) + kSpareColumns);
    }
    SetWindowTextA(text_, text.c_str());
    SendMessageA(text_, EM_SETSEL, 0, 0);
    SendMessageA(text_, EM_SCROLLCARET, 0, 0);
    // SW_SHOW would leave a minimised window minimised.
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_);
}

// Wide enough for `columns` characters of the viewer's font beside the
// vertical scroll bar, centred over the owner and kept on the work area.
void CHelpViewer::PlaceOver(HWND owner, size_t columns) {
    TEXTMETRICA metrics{};
    HDC dc = GetDC(text_);
    // A device context from GetDC does not carry the control's font, so the font is selected for
    // measuring and the old one put back before the release.
    HGDIOBJ oldFont = SelectObject(dc, font_);
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, oldFont);
    ReleaseDC(text_, dc);
    const DWORD margins = static_cast<DWORD>(SendMessageA(text_, EM_GETMARGINS, 0, 0));
    // The font is fixed pitch, so the average width serves for each character. With 8-pixel
    // characters, a longest line of 80 arrives as 81 columns and takes 648 pixels before margins,
    // scroll bar and edges.
    RECT size{0, 0,
              static_cast<LONG>(columns) * metrics.tmAveCharWidth + LOWORD(margins) +
                  HIWORD(margins) + GetSystemMetrics(SM_CXVSCROLL) +
                  2 * GetSystemMetrics(SM_CXEDGE),
              kVisibleLines * metrics.tmHeight + 2 * GetSystemMetrics(SM_CYEDGE)};
    // Grows the client rectangle to the outer one. Left and top turn negative, which is why the
    // width below is right minus left.
    AdjustWindowRectEx(&size, WS_OVERLAPPEDWINDOW, FALSE, 0);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // Capping the size at the work area also keeps the upper bound of each clamp below from
    // falling under its lower bound, which std::clamp does not allow.
    const LONG width = std::min(size.right - size.left, work.right - work.left);
    const LONG height = std::min(size.bottom - size.top, work.bottom - work.top);
    RECT over = work;
    if (owner != nullptr) GetWindowRect(owner, &over);
    // An owner from 100 to 900 and a width of 600 give (1000 - 600) / 2 = 200.
    const LONG x = std::clamp((over.left + over.right - width) / 2, work.left, work.right - width);
    const LONG y =
        std::clamp((over.top + over.bottom - height) / 2, work.top, work.bottom - height);
    SetWindowPos(window_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CHelpViewer::Close() {
    if (window_ != nullptr && IsWindow(window_)) DestroyWindow(window_);
    window_ = nullptr;
    text_ = nullptr;
    // The edit control uses the font, so the font is deleted after the window.
    if (font_ != nullptr) DeleteObject(font_);
    font_ = nullptr;
}

LRESULT CALLBACK CHelpViewer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // Still null for messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO; they go on
    // to DefWindowProcA.
    auto* self = reinterpret_cast<CHelpViewer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case WM_CREATE:
        // Returning -1 makes CreateWindowExA fail and return null.
        if (self == nullptr) return -1;
        // Created with no size; WM_SIZE stretches it over the client area.
        self->text_ = CreateWindowExA(
            WS_EX_CLIENTEDGE, "EDIT", "",
            WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0,
            0, 0, window, nullptr, GetModuleHandleA(nullptr), nullptr);
        self->font_ = CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  FIXED_PITCH | FF_MODERN, "Courier New");
        SendMessageA(self->text_, WM_SETFONT, reinterpret_cast<WPARAM>(self->font_), FALSE);
        return 0;
    case WM_SIZE:
        if (self && self->text_)
            MoveWindow(self->text_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        if (self && self->text_) SetFocus(self->text_);
        return 0;
    case WM_NCDESTROY:
        if (self) {
            self->window_ = nullptr;
            self->text_ = nullptr;
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
