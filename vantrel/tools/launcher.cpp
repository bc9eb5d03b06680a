/*
 * Starts a program from a command line and returns without waiting; a failure's error code goes
 * into the message shown.
 */
#include "tools/launcher.h"

#include "tools/launch_messages.h"

#include "framework/message_box.h"

#include <windows.h>

#include <vector>

namespace {

DWORD StartProcess(const std::string& commandLine) {
    // The system may write into the command line, so it gets a copy.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    // With no application name given, the system takes the program from the command line itself.
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return GetLastError();
    // Closing the handles does not end the program; kept open, they would leak with each launch.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ERROR_SUCCESS;
}

} // namespace

bool LaunchProgram(const std::string& commandLine) {
    // An empty line is never handed to the system but reported as an invalid parameter.
    const DWORD error = commandLine.empty() ? ERROR_INVALID_PARAMETER : StartProcess(commandLine);
    if (error == ERROR_SUCCESS) return true;
    ShowMessage(LaunchFailureMessage(commandLine, error));
    return false;
}
