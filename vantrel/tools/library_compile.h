#pragma once
// Compiling board designs into a board library with the suite's library
// compiler, and starting a program and waiting for it.

#include <string>

class ShellWindow;
struct SuiteSettings;

// Tools, Library, Compile: the user picks the designs and the library; the
// compiler runs hidden in the suite's program folder and the shell waits.
void OnLibraryCompile(ShellWindow& window, const SuiteSettings& settings);

// Starts `program` with `parameters` ("%s %s" in 260 characters) in
// `folder`, its window shown as showState, and with `wait` waits until it
// has ended; meanwhile the main window repaints but takes no input and the
// tick is held. False, after telling the user, when it could not be started.
bool RunProgramAndWait(ShellWindow& window, const std::string& program, const std::string& folder,
                       const std::string& parameters, int showState, bool wait);
