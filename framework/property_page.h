#pragma once
// A page of a tab control: a child dialog (template style WS_CHILD |
// DS_CONTROL) created inside the tab control and shown or hidden by its owner.

#include "framework/dialog.h"

class CPropertyPage : public CDialog {
  public:
    // firstControl gets the input focus whenever the page is shown.
    CPropertyPage(int resourceId, int firstControl)
        : CDialog(resourceId, nullptr), firstControl_(firstControl) {}

    // Creates the page as a child of tabControl, hidden.
    bool CreatePage(HWND tabControl);
    // Showing a page on the screen also moves the focus to its first control.
    void Show(bool visible);
    // Moves the input focus to the next (or previous) control of the page.
    void FocusNextControl(bool previous);
    // The main window's once-a-second tick; selected tells whether this
    // page's tab is the selected one. The default does nothing.
    virtual void OnTick(bool /*selected*/) {}

  private:
    const int firstControl_;
};
