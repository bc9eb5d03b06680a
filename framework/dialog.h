#pragma once
// Dialogs built from dialog resources. Modal dialogs run a message loop of
// their own, so that PreTranslateMessage sees every key before the dialog
// manager does; modeless dialogs and property pages share that loop.

#include <windows.h>

#include <string>

#include "framework/data_exchange.h"

class CDialog {
  public:
    CDialog(int resourceId, CDialog* parent);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog until EndDialog; the result is EndDialog's value, or -1
    // when the dialog could not be created.
    INT_PTR DoModal();
    // Creates the dialog modeless, owned by (or, for a child template, inside) owner.
    bool Create(HWND owner);
    // Ends a modal run; a modeless dialog is hidden.
    void EndDialog(int result);

    HWND hwnd() const { return hwnd_; }
    HWND GetDlgItem(int id) const { return ::GetDlgItem(hwnd_, id); }

    // take true: controls into members; false: members into controls. While
    // showing, the controls' notifications caused by the writes are dropped.
    void UpdateData(bool take);

    // First look at a message of this dialog's thread meant for this dialog or
    // one of its descendants; true when handled. Default: the dialog manager.
    virtual bool PreTranslateMessage(MSG& message);

    // Offers a message to the dialog that owns its window; true when handled.
    static bool RouteMessage(MSG& message);

  protected:
    virtual void DoDataExchange(DataExchange&) {}
    // Default: show the members; true lets the dialog manager set the focus.
    virtual bool OnInitDialog();
    // Default: IDOK runs OnOK, IDCANCEL runs OnCancel. False passes the
    // command to the application's command table.
    virtual bool OnCommand(int id, int code, HWND control);
    virtual bool OnNotify(NMHDR&, LRESULT&) { return false; }
    virtual void OnTimer(UINT_PTR) {}
    // True when the dialog painted itself.
    virtual bool OnPaint() { return false; }
    // True when the background was erased.
    virtual bool OnEraseBkgnd(HDC) { return false; }
    // Command of the system menu; true when handled.
    virtual bool OnSysCommand(WPARAM) { return false; }
    // The menu bar is about to open.
    virtual void OnInitMenu(HMENU) {}
    // A shown window's notification, with the show flag.
    virtual void OnShowWindow(bool) {}
    virtual void OnDestroy() {}
    // Any other message; true when handled, with the dialog result in result.
    virtual bool OnMessage(UINT, WPARAM, LPARAM, INT_PTR&) { return false; }
    // Default: take the controls' data and end with IDOK.
    virtual void OnOK();
    // Default: end with IDCANCEL.
    virtual void OnCancel();

    void CenterOnScreen();

  private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    HWND CreateWindowFromTemplate(HWND owner);

    int resourceId_;
    CDialog* parent_;
    HWND hwnd_ = nullptr;
    bool modal_ = false;
    bool ended_ = false;
    bool showing_ = false;
    INT_PTR result_ = -1;
};
