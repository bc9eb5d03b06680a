/*
 * Loads the tips when the dialog is set up and paints the current one itself. The next button
 * advances the number in the shared settings and invalidates the text area, after which OnPaint
 * draws the new tip. The IDC_TIP_TEXT control only lends its place: TipArea measures it and
 * OnPaint hides it.
 */
#include "app/tip_dlg.h"

#include "framework/screen_pixels.h"

#include "app/shell_settings.h"
#include "app/tip_cycle.h"
#include "app/tip_file.h"
#include "common/path_limits.h"
#include "framework/win_app.h"
#include "resources/resource_ids.h"

namespace {

// The part of the picture bitmap that is shown, and where it starts.
constexpr int kPictureWidth = 249;
constexpr int kPictureHeight = 179;
// Position of the picture in the dialog, before ScreenPixels; the copy out of the bitmap starts at
// its own corner 0, 0.
constexpr int kPictureLeft = 9;
constexpr int kPictureTop = 10;

} // namespace

CTipDlg::CTipDlg(CDialog* owner, ShellSettings& settings)
    : CDialog(IDD_TIP, owner), owner_(owner), settings_(settings),
      icon_(CurrentApp() ? CurrentApp()->LoadIcon(IDI_SHELL) : nullptr) {}

bool CTipDlg::CreateModeless() {
    return Create(owner_ ? owner_->hwnd() : nullptr);
}

void CTipDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_TIP_TEXT, currentTip_);
    exchange.Check(IDC_SHOW_TIPS_AT_STARTUP, showAtStartup_);
}

bool CTipDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    showAtStartup_ = settings_.showTipsAtStartup ? 1 : 0;
    SendMessageA(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    const std::string tipFile = PathInFolder(settings_.execPath, "Tipofday.txt");
    if (!tipFile.empty() && ReadTipFile(tipFile, tips_)) {
        NextTip();
    } else {
        // Clearing tipsAvailable_ makes NextTip do nothing, so this message stays when the button
        // is pressed.
        currentTip_ = "Unable to open the tipfile";
        tipsAvailable_ = false;
    }
    UpdateData(false);
    return true;
}

void CTipDlg::NextTip() {
    if (tipsAvailable_) ::NextTip(tips_, settings_.tipNumber, currentTip_);
}

bool CTipDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_NEXT_TIP) {
        NextTip();
        RECT area = TipArea();
        InvalidateRect(hwnd(), &area, TRUE);
        return true;
    }
    if (id == IDC_SHOW_TIPS_AT_STARTUP && code == BN_CLICKED) {
        UpdateData(true);
        settings_.showTipsAtStartup = showAtStartup_ == 1;
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

// A null source window stands for screen coordinates, and the rectangle is converted as its two
// corner points.
RECT CTipDlg::TipArea() const {
    RECT area{};
    HWND text = GetDlgItem(IDC_TIP_TEXT);
    GetWindowRect(text, &area);
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// The text area is kept out of the grey fill so that it does not flash grey before turning white.
// The clipping has to be undone before the white fill, which it would otherwise block.
bool CTipDlg::OnEraseBkgnd(HDC dc) {
    RECT client;
    GetClientRect(hwnd(), &client);
    RECT area = TipArea();
    const int saved = SaveDC(dc);
    ExcludeClipRect(dc, area.left, area.top, area.right, area.bottom);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    RestoreDC(dc, saved);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return true;
}

bool CTipDlg::OnPaint() {
    UpdateData(false);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd(), &paint);

    RECT frame{};
    GetClientRect(GetDlgItem(IDC_TIP_PICTURE), &frame);
    HINSTANCE instance = CurrentApp() ? CurrentApp()->Instance() : GetModuleHandleA(nullptr);
    if (HBITMAP bitmap = LoadBitmapA(instance, MAKEINTRESOURCEA(IDB_TIP_PICTURE))) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, bitmap);
        // Fits the 249 by 179 part of the bitmap to the size of the picture control.
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, ScreenPixels(hwnd(), kPictureLeft), ScreenPixels(hwnd(), kPictureTop),
                   frame.right, frame.bottom, memory, 0, 0, kPictureWidth, kPictureHeight, SRCCOPY);
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(memory, old);
        DeleteDC(memory);
        DeleteObject(bitmap);
    }

    // Hidden so that the control does not draw over the text painted here. It keeps its rectangle,
    // so TipArea still works.
    ShowWindow(GetDlgItem(IDC_TIP_TEXT), SW_HIDE);
    RECT area = TipArea();
    HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(hwnd(), WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, currentTip_.c_str(), static_cast<int>(currentTip_.size()), &area, DT_WORDBREAK);
    SelectObject(dc, oldFont);

    EndPaint(hwnd(), &paint);
    return true;
}
