#pragma once
// Starting a program of the suite without waiting for it.

#include <cstdint>
#include <string>

// The first word of `commandLine`, or its first part in double quotes, names
// the program; the system's usual search for programs applies; its window is
// shown normally in the shell's current folder. 0 when the program was
// started, else the system's error code (ERROR_INVALID_PARAMETER for an
// empty command line). The caller words the message (LaunchFailureMessage).
uint32_t LaunchProgram(const std::string& commandLine);
