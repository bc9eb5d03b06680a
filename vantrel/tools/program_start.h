#pragma once
// Starting the suite's programs from a command: the one way the tools and
// the Design Manager start a program and tell the user when it failed.

#include <cstdint>
#include <optional>
#include <string>

class ShellWindow;

// Starts the program of commandLine (see LaunchProgram) without waiting for
// it, with the wait cursor shown meanwhile; when it could not be started the
// user is told so, in a message box owned by the main window.
void LaunchOrTell(ShellWindow& window, const std::string& commandLine);

// Starts `program` with `parameters` ("%s %s" in 260 characters) hidden in
// `folder` and waits until it has ended; meanwhile the main window repaints
// but takes no input and the tick is held. The user is told when it could
// not be started.
struct ProgramRun {
    bool started = false;
    // Its exit status once it has ended; nothing when the system cannot tell.
    std::optional<uint32_t> exitStatus;
};
ProgramRun RunProgramAndWait(ShellWindow& window, const std::string& program,
                             const std::string& folder, const std::string& parameters);
