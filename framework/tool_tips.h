#pragma once
// Tooltips for the controls of a dialog, answered from the string resource
// whose number is the control's id.

#include <windows.h>

class CToolTips {
  public:
    CToolTips() = default;
    ~CToolTips();
    CToolTips(const CToolTips&) = delete;
    CToolTips& operator=(const CToolTips&) = delete;

    // Creates the tooltip window and adds every direct child control of dialog.
    bool Create(HWND dialog);
    // Answers a tooltip text request; false for other notifications.
    static bool AnswerTextRequest(NMHDR& header);

  private:
    HWND tips_ = nullptr;
};
