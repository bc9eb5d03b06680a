#pragma once
// A page of a tab control: a child dialog (template style WS_CHILD |
// DS_CONTROL) created inside the tab control and shown or hidden by its owner.

#include "framework/dialog.h"

class CPropertyPage : public CDialog {
  public:
    explicit CPropertyPage(int resourceId) : CDialog(resourceId, nullptr) {}

    // Creates the page as a child of tabControl, hidden.
    bool CreatePage(HWND tabControl);
    // Showing a page on the screen also runs OnPageShown.
    void Show(bool visible);
    // Moves the input focus to the next (or previous) control of the page.
    void FocusNextControl(bool previous);
    // The main window's once-a-second tick; selected tells whether this
    // page's tab is the selected one. The default does nothing.
    virtual void OnTick(bool /*selected*/) {}

  protected:
    // The page has just been shown; the default does nothing.
    virtual void OnPageShown() {}
};
