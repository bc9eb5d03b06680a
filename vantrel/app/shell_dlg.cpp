#include "app/shell_dlg.h"

#include <commctrl.h>

#include <utility>

#include "app/page_order.h"
#include "app/settings_loader.h"
#include "app/shell_settings.h"
#include "app/window_title.h"
#include "designmgr/design_log_file.h"
#include "framework/ansi_path.h"
#include "framework/data_exchange.h"
#include "framework/dialog_focus.h"
#include "framework/icon_button.h"
#include "framework/screen_pixels.h"
#include "framework/win_app.h"
#include "resources/resource_ids.h"

namespace {

// Must not be 0, an id that OnTimer ignores.
constexpr UINT_PTR kTickTimer = 1;
constexpr UINT kTickMilliseconds = 1000;
// Height of the band that frames the button row.
constexpr int kButtonBandHeight = 29;
// Where the pages sit in the tab control's client area, in pixels.
constexpr int kPageLeft = 10;
constexpr int kPageTop = 30;
// Posted at the end of the set-up: by then the main window is on the screen,
// and what the user does not need before is done then.
constexpr UINT kShownMessage = WM_APP + 1;

struct IconButton {
    int control;
    int icon;
};

// The icon of row i is kept in icons_[i + 1], so these seven rows fill slots 1 to 7. A further row
// also needs a larger icons_ array in the header.
constexpr IconButton kButtons[] = {
    {ID_PROJECT_NEW, IDI_NEW},
    {ID_PROJECT_OPEN, IDI_OPEN},
    {ID_PROJECT_SAVE, IDI_SAVE},
    {IDC_START_LIBRARY_MANAGER, IDI_LIBRARY_MANAGER},
    {IDC_START_SCHEMATIC_EDITOR, IDI_SCHEMATIC_EDITOR},
    {IDC_START_BOARD_EDITOR, IDI_BOARD_EDITOR},
    {IDC_START_LIVE_UPDATE, IDI_LIVE_UPDATE},
};

// The order of the pages' tick hooks: the Design Manager takes the paths of
// its log over before the Projects page shows them, the E-mail page's boxes
// follow the designs last.
constexpr std::array<int, 3> kTickOrder{ShellWindow::kDesignManagerPage, ShellWindow::kProjectsPage,
                                        ShellWindow::kEmailPage};

// GetKeyState gives the state that belongs to the message being handled, not the state of the
// keyboard at this instant, so Shift and Ctrl match the Tab press they came with.
bool KeyHeld(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

CShellDlg::CShellDlg(ShellSettings& settings, CHelpViewer& help, std::function<void()> whenShown,
                     std::function<void()> whenSessionEnds)
    : CDialog(IDD_SHELL, nullptr), settings_(settings), whenShown_(std::move(whenShown)),
      whenSessionEnds_(std::move(whenSessionEnds)), tipDialog_(this, settings),
      projectsPage_(settings, settings, *this), designManagerPage_(settings, settings, *this),
      emailPage_(settings, settings, *this), commands_{{*this, settings, settings, projectsPage_,
                                                        CurrentApp()->RecentFiles()},
                                                       {*this, settings, settings},
                                                       settings,
                                                       help,
                                                       [this] { CDialog::OnOK(); },
                                                       [this] { sessionMayEnd_ = true; }},
      pages_{{{"Projects", &projectsPage_},
              {"Design Manager", &designManagerPage_},
              {"E-mail", &emailPage_}}} {
    CWinApp& app = *CurrentApp();
    icons_[0] = app.LoadIcon(IDI_SHELL);
    // The buttons are too small for the large icons.
    for (size_t i = 0; i < std::size(kButtons); ++i)
        icons_[i + 1] = static_cast<HICON>(LoadImageA(
            app.Instance(), MAKEINTRESOURCEA(kButtons[i].icon), IMAGE_ICON, 16, 16, LR_SHARED));
    keys_ = LoadAcceleratorsA(app.Instance(), MAKEINTRESOURCEA(IDR_KEYS));
}

bool CShellDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    tabs_ = GetDlgItem(IDC_TABS);

    const std::string aboutItem = CurrentApp()->LoadString(IDS_ABOUT_MENU);
    if (HMENU systemMenu = GetSystemMenu(hwnd(), FALSE); systemMenu && !aboutItem.empty()) {
        AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(systemMenu, MF_STRING, IDM_ABOUT_SYSTEM, aboutItem.c_str());
    }
    SendMessageA(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons_[0]));
    SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons_[0]));
    for (size_t i = 0; i < std::size(kButtons); ++i)
        SetButtonIcon(hwnd(), kButtons[i].control, icons_[i + 1]);

    for (size_t i = 0; i < pages_.size(); ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(pages_[i].tab);
        SendMessageA(tabs_, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
    }
    for (const ShellPage& row : pages_) {
        row.page->CreatePage(tabs_);
        SetWindowPos(row.page->hwnd(), nullptr, ScreenPixels(hwnd(), kPageLeft),
                     ScreenPixels(hwnd(), kPageTop), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowPage(kProjectsPage);

    RunCommand(kReopenLastProjectCommand, commands_);
    StartTick();
    UpdateTitle();
    if (settings_.showTipsAtStartup) tipDialog_.CreateModeless();

    // Centred before it shows, so that it never appears elsewhere first.
    CenterOnScreen();
    ShowWindow(hwnd(), SW_RESTORE);
    PostMessageA(hwnd(), kShownMessage, 0, 0);
    return true;
}

// Enter never closes the main window.
void CShellDlg::OnOK() {}

void CShellDlg::OnCancel() {
    RunCommand(ID_EXIT, commands_);
}

// Hides every page before showing one, so two are never visible together. An index out of range,
// such as the -1 of a tab control without a selection, leaves them all hidden. The selected tab
// itself is not changed here; SelectPage does both.
void CShellDlg::ShowPage(int index) {
    for (const ShellPage& row : pages_)
        row.page->Show(false);
    if (index >= 0 && static_cast<size_t>(index) < pages_.size()) pages_[index].page->Show(true);
}

// Switches tab and page together. TCM_SETCURSEL sends no TCN_SELCHANGE, so OnNotify does not run
// and the page has to be shown from here. With three tabs, index 3 is refused before anything
// changes.
bool CShellDlg::SelectPage(int index) {
    const int count = static_cast<int>(SendMessageA(tabs_, TCM_GETITEMCOUNT, 0, 0));
    if (index < 0 || index >= count) return false;
    // The message returns the tab selected before, so -1 can mean a failure or just that none was
    // selected. Asking for the current tab tells them apart: going from no selection to tab 2
    // returns -1, yet CurrentPage then gives 2 and the call succeeds.
    if (SendMessageA(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0) == -1 &&
        CurrentPage() != index)
        return false;
    ShowPage(index);
    return true;
}

// Gives -1 when no tab is selected, so check the range before using the result as an index.
int CShellDlg::CurrentPage() const {
    return static_cast<int>(SendMessageA(tabs_, TCM_GETCURSEL, 0, 0));
}

void CShellDlg::UpdateTitle() {
    const std::string title =
        BuildWindowTitle(settings_.projectFile, settings_.modified, CurrentFolderPath());
    // Setting the same title again would redraw the caption every tick.
    if (WindowText(hwnd()) != title) SetWindowTextA(hwnd(), title.c_str());
}

void CShellDlg::FocusTabs() {
    MoveFocusTo(tabs_);
}

// The focus is noted before minimising and given back only if it was on a control inside this
// window. GetFocus returns null when the focus belongs to another thread, and then nothing is
// restored.
void CShellDlg::BringToFront() {
    // Some window systems forget the focused control over the minimising.
    HWND focus = GetFocus();
    ShowWindow(hwnd(), SW_MINIMIZE);
    ShowWindow(hwnd(), SW_RESTORE);
    SetForegroundWindow(hwnd());
    if (focus != nullptr && IsChild(hwnd(), focus)) MoveFocusTo(focus);
}

void CShellDlg::WriteSuiteProfile() {
    ::WriteSuiteProfile(settings_);
}

void CShellDlg::DeleteDesignLog() {
    ::DeleteDesignLog(settings_.logFile);
}

// Calls nest. The first one stops the tick and disables the window, later ones only raise the
// count. After two calls the count is 2, so the first EndProgramWait lowers it to 1 and returns,
// and the second reaches 0 and enables the window again.
void CShellDlg::BeginProgramWait() {
    if (programWaits_++ > 0) return;
    KillTimer(hwnd(), kTickTimer);
    EnableWindow(hwnd(), FALSE);
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

// A call without a matching BeginProgramWait is ignored, which keeps the count from going below 0.
// The tick starts again with a full interval.
void CShellDlg::EndProgramWait() {
    if (programWaits_ == 0 || --programWaits_ > 0) return;
    EnableWindow(hwnd(), TRUE);
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    StartTick();
}

// Setting a timer whose id is already in use on this window replaces it, so calling this twice
// restarts the interval and does not add a second timer.
void CShellDlg::StartTick() {
    SetTimer(hwnd(), kTickTimer, kTickMilliseconds, nullptr);
}

// Escape and Tab are taken before the accelerators and the base class see them. Escape is
// swallowed, so it cannot cancel the dialog. Ctrl+Tab changes the page, Tab alone moves the focus
// within the current page, and Shift reverses either.
bool CShellDlg::PreTranslateMessage(MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) return true;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        const bool backwards = KeyHeld(VK_SHIFT);
        if (KeyHeld(VK_CONTROL)) {
            SelectPage(NeighbourPage(CurrentPage(), backwards, static_cast<int>(pages_.size())));
        } else {
            const int current = CurrentPage();
            if (current >= 0 && static_cast<size_t>(current) < pages_.size())
                pages_[current].page->FocusNextControl(backwards);
        }
        return true;
    }
    if (keys_ != nullptr && TranslateAcceleratorA(hwnd(), keys_, &message)) return true;
    return CDialog::PreTranslateMessage(message);
}

bool CShellDlg::OnCommand(int id, int code, HWND control) {
    return RunCommand(id, commands_) || CDialog::OnCommand(id, code, control);
}

// By the time TCN_SELCHANGE arrives the control has already moved its selection, so CurrentPage
// gives the new tab.
bool CShellDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.hwndFrom == tabs_ && header.code == TCN_SELCHANGE) {
        ShowPage(CurrentPage());
        result = 0;
        return true;
    }
    if (CToolTips::AnswerTextRequest(header)) {
        result = 0;
        return true;
    }
    return false;
}

// The timer is stopped for the whole pass, so no new tick can come in while a page shows a message
// box or otherwise handles messages. The interval counts from the end of the pass: if the pages
// take 300 ms, passes begin about 1300 ms apart.
void CShellDlg::OnTimer(UINT_PTR id) {
    if (id == 0) return;
    KillTimer(hwnd(), id);
    // The selected tab is asked for each page: a warning of the Design
    // Manager's pass brings its own tab to the front.
    for (const int index : kTickOrder)
        pages_[index].page->OnTick(index == CurrentPage());
    UpdateTitle();
    StartTick();
}

// Draws the icon in the middle while minimised: a 36-pixel client area and a 32-pixel icon give
// (36 - 32 + 1) / 2 = 2. Otherwise it frames the button band, light on the left and top, dark on
// the right and bottom, which makes it look raised.
bool CShellDlg::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd(), &paint);
    RECT client;
    GetClientRect(hwnd(), &client);
    if (IsIconic(hwnd())) {
        SendMessageA(hwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        const int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
        DrawIcon(dc, x, y, icons_[0]);
    } else {
        const int right = client.right - 1;
        const int bottom = ScreenPixels(hwnd(), kButtonBandHeight) - 1;
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
        SetDCPenColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        MoveToEx(dc, 0, bottom, nullptr);
        LineTo(dc, 0, 0);
        LineTo(dc, right, 0);
        SetDCPenColor(dc, GetSysColor(COLOR_BTNSHADOW));
        LineTo(dc, right, bottom);
        // LineTo leaves out its end point, so going on to -1 is what colours the pixel at x = 0.
        LineTo(dc, -1, bottom);
        SelectObject(dc, oldPen);
    }
    EndPaint(hwnd(), &paint);
    return true;
}

bool CShellDlg::OnSysCommand(WPARAM command) {
    return (command & 0xFFF0) == IDM_ABOUT_SYSTEM && RunCommand(ID_ABOUT, commands_);
}

void CShellDlg::OnInitMenu(HMENU menu) {
    const int menus = GetMenuItemCount(menu);
    for (int i = 0; i < menus; ++i) {
        HMENU submenu = GetSubMenu(menu, i);
        if (submenu == nullptr) continue;
        const int items = GetMenuItemCount(submenu);
        for (int j = 0; j < items; ++j) {
            const UINT command = GetMenuItemID(submenu, j);
            if (command == ID_SHOW_TIPS) {
                CheckMenuItem(submenu, static_cast<UINT>(j),
                              MF_BYPOSITION |
                                  (settings_.showTipsAtStartup ? MF_CHECKED : MF_UNCHECKED));
                break;
            }
            if (command == kFirstRecentFileCommand) {
                CurrentApp()->RecentFiles().UpdateMenu(submenu, j, CurrentFolderPath());
                break;
            }
        }
    }
}

// The session's end asks about unsaved changes as closing does. Once it
// ends, the process may be ended as soon as this returns: the shell does
// now what it does when its window closes.
bool CShellDlg::OnSessionEnding(UINT message, WPARAM wParam, INT_PTR& result) {
    if (message == WM_QUERYENDSESSION) {
        sessionMayEnd_ = false;
        RunCommand(kQueryEndSessionCommand, commands_);
        result = sessionMayEnd_ ? TRUE : FALSE;
        return true;
    }
    if (message != WM_ENDSESSION) return false;
    result = 0;
    if (wParam == FALSE) return true;
    KillTimer(hwnd(), kTickTimer);
    DeleteDesignLog();
    whenSessionEnds_();
    EndDialog(IDCANCEL);
    return true;
}

bool CShellDlg::OnMessage(UINT message, WPARAM wParam, LPARAM, INT_PTR& result) {
    if (OnSessionEnding(message, wParam, result)) return true;
    if (message == WM_QUERYDRAGICON) {
        result = reinterpret_cast<INT_PTR>(icons_[0]);
        return true;
    }
    if (message == kShownMessage) {
        whenShown_();
        // No tip can show before the pointer has rested on a control for a while.
        toolTips_.Create(hwnd());
        // Some window systems map the owner above the tip it owns; a change
        // of the tip's stacking class puts it on top again.
        HWND tip = tipDialog_.hwnd();
        if (tip != nullptr && IsWindowVisible(tip)) {
            const UINT flags = SWP_NOMOVE | SWP_NOSIZE;
            SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, flags);
            SetWindowPos(tip, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
        }
        return true;
    }
    return false;
}

void CShellDlg::OnDestroy() {
    KillTimer(hwnd(), kTickTimer);
    DeleteDesignLog();
}
