#include "designmgr/results_text.h"

#include <algorithm>
#include <string>

#include "framework/data_exchange.h"

namespace {

constexpr COLORREF kResultsColour = RGB(0, 0, 255);

// The page's own background, so that the text stands on the page as if the
// control had none.
void PaintPageBackground(HWND control, HDC dc, const RECT& area) {
    HWND page = GetParent(control);
    // Asks the page for its brush just as a static control would. The page may also set colours on
    // dc here, so OnPaint sets its own afterwards.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(
        page, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    FillRect(dc, &area, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
}

} // namespace

bool CResultsText::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd(), &paint);
    RECT area;
    GetClientRect(hwnd(), &area);
    PaintPageBackground(hwnd(), dc, area);

    const auto font = reinterpret_cast<HFONT>(SendMessageA(hwnd(), WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kResultsColour);
    const std::string text = WindowText(hwnd());
    const auto length = static_cast<int>(text.size());
    constexpr UINT kFormat = DT_LEFT | DT_NOPREFIX;
    // Bottom-aligned: the lines' height is measured first.
    RECT lines = area;
    DrawTextA(dc, text.c_str(), length, &lines, kFormat | DT_CALCRECT);
    RECT placed = area;
    placed.top = std::max(area.top, area.bottom - (lines.bottom - lines.top));
    DrawTextA(dc, text.c_str(), length, &placed, kFormat);
    if (oldFont != nullptr) SelectObject(dc, oldFont);
    EndPaint(hwnd(), &paint);
    return true;
}

bool CResultsText::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_SETTEXT && message != WM_ENABLE) return false;
    // The default procedure stores the text without the static control's direct drawing, which
    // would bypass OnPaint.
    result = DefWindowProcA(hwnd(), message, wParam, lParam);
    // No erase is needed, because OnPaint fills the whole client area first.
    InvalidateRect(hwnd(), nullptr, FALSE);
    return true;
}
