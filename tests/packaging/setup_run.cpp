/*
 * Drives one installer or uninstaller process from outside, through its windows. The constructor
 * starts the process, and the other methods find its wizard afresh by process id on each poll, so
 * no window handle is kept between calls. QuestionAfter() presses the forward button and returns
 * the matching message box, which the caller must answer before Finish() can reach the last page
 * and collect the exit status.
 */
#include "setup_run.h"

#include "shell_process.h"
#include "wait_until.h"
#include "window_probe.h"

#include <chrono>
#include <utility>

namespace rig {

namespace {

constexpr std::chrono::milliseconds kPageDeadline{20000};
constexpr std::chrono::milliseconds kRunDeadline{60000};
// The wizard's buttons.
constexpr int kForwardButton = 1;
constexpr int kCancelButton = 2;

bool Enabled(HWND wizard, int id) {
    const HWND button = GetDlgItem(wizard, id);
    return button && IsWindowVisible(button) && IsWindowEnabled(button);
}

} // namespace

SetupRun::SetupRun(std::string commandLine) {
    const StartedProcess started = StartProcess(std::move(commandLine));
    process_ = started.handle;
    processId_ = started.id;
}

SetupRun::~SetupRun() {
    if (!process_) return;
    if (Running()) {
        // Termination is asynchronous, so the wait gives the process up to five seconds to be
        // gone.
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

bool SetupRun::Running() const {
    return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

HWND SetupRun::Wizard() const {
    for (HWND window : TopLevelWindowsOfProcess(processId_)) {
        // Message boxes share the dialog class #32770, so they have to be excluded explicitly.
        if (IsWindowVisible(window) && ClassNameOf(window) == "#32770" && !IsMessageBox(window) &&
            GetDlgItem(window, kForwardButton))
            return window;
    }
    return nullptr;
}

HWND SetupRun::QuestionAfter(const std::string& buttonText, const std::string& words) {
    HWND wizard = nullptr;
    const bool offered = WaitUntil(
        [&] {
            wizard = Wizard();
            return !Running() || (wizard && Enabled(wizard, kForwardButton) &&
                                  WindowText(GetDlgItem(wizard, kForwardButton)) == buttonText);
        },
        kPageDeadline);
    // The wait also succeeds when the run ends, so that case is sorted out here before anything is
    // pressed.
    if (!offered || !Running()) return nullptr;
    PostCommand(wizard, kForwardButton);

    HWND box = nullptr;
    WaitUntil(
        [&] {
            for (HWND window : TopLevelWindowsOfProcess(processId_)) {
                if (IsWindowVisible(window) && IsMessageBox(window) &&
                    MessageBoxText(window).find(words) != std::string::npos)
                    box = window;
            }
            return box != nullptr || !Running();
        },
        kPageDeadline);
    return box;
}

int SetupRun::Finish() {
    // The last page offers Close when the work is done and only Cancel
    // when it was stopped.
    WaitUntil(
        [&] {
            const HWND wizard = Wizard();
            // With no wizard showing, only the end of the process stops the wait; the title then
            // stays unset.
            if (!Running() || !wizard) return !Running();
            int button = 0;
            if (Enabled(wizard, kForwardButton) &&
                WindowText(GetDlgItem(wizard, kForwardButton)) == "&Close")
                button = kForwardButton;
            else if (!Enabled(wizard, kForwardButton) && Enabled(wizard, kCancelButton))
                button = kCancelButton;
            // An enabled "&Install" beside an enabled Cancel matches neither case, so polling goes
            // on.
            if (button == 0) return false;
            // Read the title before the button closes the window.
            lastTitle_ = WindowText(wizard);
            PostCommand(wizard, button);
            return true;
        },
        kPageDeadline);
    return ExitStatus(process_, kRunDeadline);
}

} // namespace rig
