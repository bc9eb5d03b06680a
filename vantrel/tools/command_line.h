#pragma once
// Command lines that start the suite's programs. Their pieces come from the
// suite's profile and from project files, so every piece that could change
// what the system starts is quoted or refused here, in one place for every
// caller.

#include <optional>
#include <string>

// A path as one word of a command line: in double quotes when it holds a
// blank, otherwise unchanged. Unquoted, the system tries each blank-cut
// prefix of a program path as a program, so C:\Suite Dir\pxwin.exe could
// start C:\Suite.exe, and a program splits an argument at its blanks.
std::string CommandWord(const std::string& path);

// The command line that starts an editor on a design: the program alone
// when there is no design, else the program, a blank and the design in
// double quotes. Nothing when the design path holds a double quote: it would
// end the quoted argument and let the rest of the path become further
// arguments. No Windows path holds one, but a project file can. An empty
// program path (one the suite's folder could not hold) gives an empty
// command line, which starts nothing.
std::optional<std::string> EditorCommandLine(const std::string& programPath,
                                             const std::string& designPath);

// What the user is told when EditorCommandLine refused the design path.
std::string RefusedDesignPathMessage(const std::string& designPath);
