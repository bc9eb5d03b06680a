#pragma once
// The About box: program name, version and legal notice.

#include <string>

#include "framework/dialog.h"

class CAboutDlg : public CDialog {
  public:
    CAboutDlg();

  protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

  private:
    HICON icon_ = nullptr;
    std::string noticeText_;
    std::string versionText_;
};
