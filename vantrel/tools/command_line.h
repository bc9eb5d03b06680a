#pragma once
// Command lines that start the suite's programs. Their pieces come from the
// suite's profile, from project files and from file names, so every piece
// that could change what the system starts is quoted or refused here, in one
// place for every caller. A path always reaches the program as one argument,
// unchanged, or not at all.

#include <optional>
#include <string>

// A path as the program word of a command line: in double quotes when it
// holds a blank, otherwise unchanged. Unquoted, the system tries each
// blank-cut prefix of a program path as a program, so C:\Suite Dir\pxwin.exe
// could start C:\Suite.exe.
std::string CommandWord(const std::string& path);

// What keeps a path off a command line.
enum class PathFault {
    None,
    // Would end the quoted argument and let the rest become arguments.
    DoubleQuote,
    // No quoting carries one, and no Windows file name holds one.
    ControlCharacter,
    // The system shell expands %NAME% even inside double quotes.
    Percent,
};

// Whether `path` can go on a command line as one argument; a line that the
// system shell reads (a batch file's) refuses % as well.
enum class LineReader { Program, SystemShell };
PathFault ArgumentFault(const std::string& path, LineReader reader = LineReader::Program);

// The path in double quotes, its trailing backslashes doubled, so that the
// program's argument rules give it back unchanged (C:\Boards\ would
// otherwise be read as C:\Boards" with the quote). The path must have no
// fault.
std::string QuotedArgument(const std::string& path);

// A path as an argument: quoted when it holds a blank or ends in a
// backslash (see QuotedArgument), otherwise unchanged.
std::string Argument(const std::string& path);

// The command line that starts an editor on a design: the program alone
// when there is no design, else the program, a blank and the design quoted.
// Nothing when the design path has a fault (no Windows path holds one, but a
// project file can). An empty program path (one the suite's folder could not
// hold) gives an empty command line, which starts nothing.
std::optional<std::string> EditorCommandLine(const std::string& programPath,
                                             const std::string& designPath);

// The line on which the system shell (its program path `systemShell`) runs
// `batch` with one path argument: "/s /c", then the batch file and the
// argument, each quoted, inside one more pair of quotes that the system
// shell takes off. Quoted, &, ^, |, <, > and ( ) are the path's own.
// Nothing when either path has a fault for the system shell.
std::optional<std::string> BatchCommandLine(const std::string& systemShell,
                                            const std::string& batch, const std::string& argument);

// What the user is told when a path was refused: `lead` says what was not
// done and which path it is ("The editor was not started: the design
// path"), then come the path and why, each on a line of its own.
std::string RefusedPathMessage(const std::string& lead, const std::string& path, PathFault fault);
// The same for a design path that EditorCommandLine refused.
std::string RefusedDesignPathMessage(const std::string& designPath);
