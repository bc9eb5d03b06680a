#pragma once
// One run of the installer or the uninstaller, started by the test and
// driven from outside like a user would: the wizard's buttons and the
// questions it asks are found by process and pressed through messages.

#include <windows.h>

#include <string>

namespace rig {

class SetupRun {
  public:
    // Starts `commandLine`; a run that could not start asks nothing and ends with -1.
    explicit SetupRun(std::string commandLine);
    // A run still going when the test ends is stopped.
    ~SetupRun();
    SetupRun(const SetupRun&) = delete;
    SetupRun& operator=(const SetupRun&) = delete;

    // Presses the wizard's forward button once the visible page offers it
    // with `buttonText` (Install, Uninstall), then waits for the message box
    // whose text contains `words`; nullptr when either did not come by the
    // deadline or the run ended. A posted command with the id of one of its
    // buttons (IDRETRY, IDYES...) answers it.
    HWND QuestionAfter(const std::string& buttonText, const std::string& words);
    // Waits for the wizard's last page and closes it, then for the end of
    // the run: its exit status, or -1 when it did not end by the deadline.
    int Finish();
    // The title of the last page as Finish() found it.
    const std::string& LastTitle() const { return lastTitle_; }

  private:
    HWND Wizard() const;
    bool Running() const;

    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
    std::string lastTitle_;
};

} // namespace rig
