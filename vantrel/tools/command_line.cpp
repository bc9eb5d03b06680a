/*
 * Builds an editor's command line from two paths, keeping each a single argument; callers must
 * tell a refusal (no value) from an empty line.
 */
#include "tools/command_line.h"

std::string CommandWord(const std::string& path) {
    if (path.find_first_of(" \t") == std::string::npos) return path;
    return '"' + path + '"';
}

std::optional<std::string> EditorCommandLine(const std::string& programPath,
                                             const std::string& designPath) {
    if (designPath.find('"') != std::string::npos) return std::nullopt;
    // Without a program the design would be started as one.
    if (programPath.empty()) return std::string();
    std::string commandLine = CommandWord(programPath);
    // The design is quoted even without a blank, unlike the program: x.exe and d.ddf give x.exe
    // "d.ddf".
    if (!designPath.empty()) commandLine += " \"" + designPath + '"';
    return commandLine;
}

std::string RefusedDesignPathMessage(const std::string& designPath) {
    return "The editor was not started: the design path\n" + designPath +
           "\ncontains a double quote, which no file name may hold.";
}
