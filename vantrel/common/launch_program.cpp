/*
 * Starts programs through ChildProcess; LaunchProgram hands back the error code silently, while
 * LaunchOrTell takes a nonzero code as failure and shows its text.
 */
#include "common/launch_program.h"

#include "common/child_process.h"
#include "common/launch_messages.h"
#include "common/shell_window.h"
#include "framework/message_box.h"

uint32_t LaunchProgram(const std::string& commandLine) {
    ChildProcess program;
    return program.Start(commandLine);
}

void LaunchOrTell(ShellWindow& window, const std::string& commandLine) {
    if (const uint32_t error = LaunchProgram(commandLine))
        ShowMessage(LaunchFailureMessage(commandLine, error), window.Owner());
}
