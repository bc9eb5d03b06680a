#include "tools/program_start.h"

#include <windows.h>

#include "common/child_process.h"
#include "common/launch_messages.h"
#include "common/launch_program.h"
#include "common/shell_window.h"
#include "framework/message_box.h"
#include "tools/compile_command.h"

void LaunchOrTell(ShellWindow& window, const std::string& commandLine) {
    const HCURSOR before = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const uint32_t error = LaunchProgram(commandLine);
    SetCursor(before);
    if (error != ERROR_SUCCESS)
        ShowMessage(LaunchFailureMessage(commandLine, error), window.Owner());
}

ProgramRun RunProgramAndWait(ShellWindow& window, const std::string& program,
                             const std::string& folder, const std::string& parameters) {
    const std::string commandLine = program + ' ' + parameters;
    uint32_t error = ERROR_FILENAME_EXCED_RANGE;
    ProgramRun run;
    {
        ProgramWait waiting(window);
        ChildProcess process;
        // A line that would not fit is never started cut short.
        if (commandLine.size() < kCommandLineBuffer)
            error = process.Start(commandLine, folder, SW_HIDE);
        if (error == ERROR_SUCCESS && process.Wait() == ChildProcess::WaitResult::Ended)
            run.exitStatus = process.ExitStatus();
    }
    run.started = error == ERROR_SUCCESS;
    if (!run.started) ShowMessage(LaunchFailureMessage(program, error, parameters), window.Owner());
    return run;
}
