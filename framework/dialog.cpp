#include "framework/dialog.h"

#include <algorithm>
#include <vector>

#include "framework/win_app.h"

namespace {

// Every dialog window that exists, for routing messages to their dialogs.
std::vector<CDialog*>& LiveDialogs() {
    static std::vector<CDialog*> dialogs;
    return dialogs;
}

// Messages whose result a dialog procedure returns directly.
bool ReturnsResultDirectly(UINT message) {
    switch (message) {
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_VKEYTOITEM:
        return true;
    default:
        return false;
    }
}

} // namespace

CDialog::CDialog(int resourceId, CDialog* parent) : resourceId_(resourceId), parent_(parent) {}

CDialog::~CDialog() {
    // Destroying the window sends messages back to this object. A derived class's part is already
    // gone by now, so they reach CDialog's handlers and no override.
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

HWND CDialog::CreateWindowFromTemplate(HWND owner) {
    HINSTANCE instance = CurrentApp() ? CurrentApp()->Instance() : GetModuleHandleA(nullptr);
    return CreateDialogParamA(instance, MAKEINTRESOURCEA(resourceId_), owner, DialogProc,
                              reinterpret_cast<LPARAM>(this));
}

INT_PTR CDialog::DoModal() {
    HWND owner = parent_ ? parent_->hwnd_ : nullptr;
    // Without a parent window the main window becomes the owner, unless this dialog is the main
    // window itself.
    CWinApp* app = CurrentApp();
    if (owner == nullptr && app && app->mainWindow && app->mainWindow != this)
        owner = app->mainWindow->hwnd_;
    // An owner that is already disabled, say by an outer modal dialog, must still be disabled when
    // this one ends.
    const bool disableOwner = owner != nullptr && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);

    // Set before the window is created, because OnInitDialog runs during creation and may already
    // call EndDialog. The loop below is then skipped and its result kept.
    modal_ = true;
    ended_ = false;
    result_ = -1;
    if (CreateWindowFromTemplate(owner) == nullptr) {
        modal_ = false;
        if (disableOwner) EnableWindow(owner, TRUE);
        return -1;
    }
    if (!ended_ && !IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOW);

    MSG message;
    while (!ended_) {
        BOOL status = GetMessageA(&message, nullptr, 0, 0);
        if (status == 0) {
            // Leave the quit request for the outer loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (status == -1) break;
        // A true result means the message has been dealt with, so it must not be dispatched a
        // second time.
        if (!RouteMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

    // Re-enable the owner first, so that it gets the activation back.
    if (disableOwner) EnableWindow(owner, TRUE);
    if (hwnd_ != nullptr) {
        ShowWindow(hwnd_, SW_HIDE);
        DestroyWindow(hwnd_);
    }
    modal_ = false;
    return result_;
}

bool CDialog::Create(HWND owner) {
    modal_ = false;
    return CreateWindowFromTemplate(owner) != nullptr;
}

// Does not destroy the window: DoModal does so once its loop sees ended_, while a modeless dialog
// is just hidden and lives on.
void CDialog::EndDialog(int result) {
    result_ = result;
    if (modal_) {
        ended_ = true;
        // Wake the modal loop in case no other message is pending.
        PostMessageA(hwnd_, WM_NULL, 0, 0);
    } else if (hwnd_ != nullptr) {
        ShowWindow(hwnd_, SW_HIDE);
    }
}

void CDialog::UpdateData(bool take) {
    if (hwnd_ == nullptr) return;
    DataExchange exchange(hwnd_, take);
    // The old value is put back rather than false, so that a nested call does not lift the muting
    // while an outer "show" is still under way.
    const bool wasShowing = showing_;
    if (!take) showing_ = true;
    DoDataExchange(exchange);
    showing_ = wasShowing;
}

// IsDialogMessageA handles Tab, Enter, Esc and the like, and dispatches the messages it accepts
// itself.
bool CDialog::PreTranslateMessage(MSG& message) {
    return hwnd_ != nullptr && IsDialogMessageA(hwnd_, &message);
}

bool CDialog::RouteMessage(MSG& message) {
    if (message.hwnd == nullptr) return false;
    // GA_ROOT climbs from a control through its parents but not to an owner, so a message for a
    // child page goes to the top-level dialog around it.
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    for (CDialog* dialog : LiveDialogs()) {
        if (dialog->hwnd_ == root) return dialog->PreTranslateMessage(message);
    }
    return false;
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

// Enter, Esc and the close box arrive as these two ids as well. False lets HandleMessage offer the
// command to the application.
bool CDialog::OnCommand(int id, int, HWND) {
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

void CDialog::OnOK() {
    // The members must be filled before the dialog ends, while the controls still exist.
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::CenterOnScreen() {
    RECT window;
    RECT work;
    if (!GetWindowRect(hwnd_, &window) || !SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
        return;
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // The limit of 0 keeps the top left corner in view: a window 1200 wide in a work area 1000
    // wide would get -100 and gets work.left instead.
    const int x = work.left + std::max(0L, (work.right - work.left - width) / 2);
    const int y = work.top + std::max(0L, (work.bottom - work.top - height) / 2);
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CDialog* dialog = nullptr;
    if (message == WM_INITDIALOG) {
        dialog = reinterpret_cast<CDialog*>(lParam);
        // Stored here because OnInitDialog needs hwnd_ before CreateDialogParamA has returned it.
        dialog->hwnd_ = window;
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        LiveDialogs().push_back(dialog);
    } else {
        dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrA(window, DWLP_USER));
    }
    // Messages such as WM_SETFONT come before WM_INITDIALOG, when no object is attached yet; FALSE
    // leaves them to the default handling.
    if (dialog == nullptr) return FALSE;
    return dialog->HandleMessage(message, wParam, lParam);
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND: {
        const HWND control = reinterpret_cast<HWND>(lParam);
        // Notifications that our own "show" causes are not the user's edits.
        if (showing_ && control != nullptr) return TRUE;
        return OnCommand(LOWORD(wParam), HIWORD(wParam), control) ? TRUE : FALSE;
    }
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (!OnNotify(*reinterpret_cast<NMHDR*>(lParam), result)) return FALSE;
        SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result);
        return TRUE;
    }
    case WM_TIMER:
        OnTimer(wParam);
        return FALSE;
    case WM_PAINT:
        return OnPaint() ? TRUE : FALSE;
    case WM_ERASEBKGND:
        if (!OnEraseBkgnd(reinterpret_cast<HDC>(wParam))) return FALSE;
        SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_SYSCOMMAND:
        return OnSysCommand(wParam) ? TRUE : FALSE;
    case WM_INITMENU:
        OnInitMenu(reinterpret_cast<HMENU>(wParam));
        return FALSE;
    case WM_SHOWWINDOW:
        OnShowWindow(wParam != 0);
        return FALSE;
    case WM_DESTROY:
        OnDestroy();
        return FALSE;
    case WM_NCDESTROY: {
        auto& dialogs = LiveDialogs();
        dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
        SetWindowLongPtrA(hwnd_, DWLP_USER, 0);
        hwnd_ = nullptr;
        return FALSE;
    }
    default: {
        INT_PTR result = 0;
        if (!OnMessage(message, wParam, lParam, result)) return FALSE;
        if (ReturnsResultDirectly(message)) return result;
        SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result);
        return TRUE;
    }
    }
}
