#pragma once
// The Tip of the Day: one line of the tip file drawn over a picture, a
// button to step to the next tip, and the switch for showing it at start.

#include <string>
#include <vector>

#include "framework/dialog.h"

class ShellSettings;

class CTipDlg : public CDialog {
  public:
    // The dialog belongs to owner (the main window) and works on settings.
    CTipDlg(CDialog* owner, ShellSettings& settings);

    // Creates the dialog modeless; it is only hidden when the user closes it.
    bool CreateModeless();
    void NextTip();

  protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;

  private:
    RECT TipArea() const;

    CDialog* owner_;
    ShellSettings& settings_;
    HICON icon_ = nullptr;
    std::vector<std::string> tips_;
    bool tipsAvailable_ = true;
    std::string currentTip_;
    int showAtStartup_ = 0;
};
