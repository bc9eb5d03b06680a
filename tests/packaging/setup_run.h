#pragma once
// One run of the installer or the uninstaller, started by the test and
// driven from outside like a user would: the wizard's buttons and the
// questions it asks are found by process and pressed through messages.

#include <windows.h>

#include <chrono>
#include <string>

namespace rig {

class SetupRun {
  public:
    // Starts `commandLine`; Started() tells whether it could be created.
    explicit SetupRun(std::string commandLine);
    // A run still going when the test ends is stopped.
    ~SetupRun();
    SetupRun(const SetupRun&) = delete;
    SetupRun& operator=(const SetupRun&) = delete;

    bool Started() const { return process_ != nullptr; }

    // Presses the wizard's forward button (Install, Uninstall) once the
    // visible page offers it with this text; false when it did not by the deadline.
    bool Press(const std::string& buttonText);
    // The visible message box whose text contains `words`; nullptr when
    // none came by the deadline or the run ended. A posted command with the
    // id of one of its buttons (IDRETRY, IDYES...) answers it.
    HWND WaitForQuestion(const std::string& words);
    // Waits for the wizard's last page and closes it, then for the end of
    // the run: its exit status, or -1 when it did not end by the deadline.
    int Finish();

  private:
    HWND Wizard() const;
    bool Running() const;

    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
};

} // namespace rig
