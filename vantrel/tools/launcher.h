#pragma once
// Starting a program of the suite without waiting for it.

#include <string>

// The first word of `commandLine`, or its first part in double quotes, names
// the program; the system's usual search for programs applies. On failure the
// user is told in a message box. True when the program was started.
bool LaunchProgram(const std::string& commandLine);
