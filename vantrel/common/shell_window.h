#pragma once
// What the shell's modules may ask of the main window. The modules under
// projects/, tools/, designmgr/ and mail/ reach the main window only through this
// interface, never through the concrete dialog.

#include <windows.h>

class ShellWindow {
  public:
    // The tabs, in tab order.
    enum Page : int { kProjectsPage = 0, kDesignManagerPage = 1, kEmailPage = 2 };

    // The main window: owner of the modules' message boxes and file dialogs.
    virtual HWND Owner() const = 0;
    // Rebuilds the title bar text from the project.
    virtual void UpdateTitle() = 0;
    // Selects tab index and shows its page; false, changing nothing, for a
    // tab that does not exist or that the tab control refuses.
    virtual bool SelectPage(int index) = 0;
    // Index of the selected tab.
    virtual int CurrentPage() const = 0;
    // Moves the input focus to the tab control, as the Tab key would (so the
    // field that loses it runs its focus-loss handling).
    virtual void FocusTabs() = 0;
    // Minimises and restores the main window and makes it the foreground window.
    virtual void BringToFront() = 0;
    // Writes the user name and the Design Manager switch into Tessaron.ini.
    virtual void WriteSuiteProfile() = 0;
    // Deletes the Design Manager log: a log naming the designs of before
    // must not bring them back into a new or changed project.
    virtual void DeleteDesignLog() = 0;

    // While a command waits for a program it started: the main window takes
    // no input and shows the wait cursor, and the once-a-second tick is held.
    // Use ProgramWait rather than calling these in pairs.
    virtual void BeginProgramWait() = 0;
    virtual void EndProgramWait() = 0;

  protected:
    ~ShellWindow() = default;
};

// Holds the main window in its waiting state for the life of the object.
class ProgramWait {
  public:
    explicit ProgramWait(ShellWindow& window) : window_(window) { window_.BeginProgramWait(); }
    ~ProgramWait() { window_.EndProgramWait(); }
    ProgramWait(const ProgramWait&) = delete;
    ProgramWait& operator=(const ProgramWait&) = delete;

  private:
    ShellWindow& window_;
};
