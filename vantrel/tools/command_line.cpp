#include "tools/command_line.h"

std::string CommandWord(const std::string& path) {
    if (path.find_first_of(" \t") == std::string::npos) return path;
    return '"' + path + '"';
}

PathFault ArgumentFault(const std::string& path, LineReader reader) {
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return PathFault::ControlCharacter;
        if (c == '"') return PathFault::DoubleQuote;
    }
    if (reader == LineReader::SystemShell && path.find('%') != std::string::npos)
        return PathFault::Percent;
    return PathFault::None;
}

std::string QuotedArgument(const std::string& path) {
    // Backslashes are taken literally unless a quote follows them; before
    // the closing quote each must be doubled.
    const size_t kept = path.find_last_not_of('\\') + 1;
    return '"' + path + std::string(path.size() - kept, '\\') + '"';
}

std::string Argument(const std::string& path) {
    if (path.find_first_of(" \t") == std::string::npos && (path.empty() || path.back() != '\\'))
        return path;
    return QuotedArgument(path);
}

std::optional<std::string> EditorCommandLine(const std::string& programPath,
                                             const std::string& designPath) {
    if (ArgumentFault(designPath) != PathFault::None) return std::nullopt;
    // Without a program the design would be started as one.
    if (programPath.empty()) return std::string();
    std::string commandLine = CommandWord(programPath);
    if (!designPath.empty()) commandLine += ' ' + QuotedArgument(designPath);
    return commandLine;
}

std::optional<std::string> BatchCommandLine(const std::string& systemShell,
                                            const std::string& batch, const std::string& argument) {
    if (ArgumentFault(batch, LineReader::SystemShell) != PathFault::None ||
        ArgumentFault(argument, LineReader::SystemShell) != PathFault::None)
        return std::nullopt;
    return CommandWord(systemShell) + " /s /c \"" + QuotedArgument(batch) + ' ' +
           QuotedArgument(argument) + '"';
}

std::string RefusedPathMessage(const std::string& lead, const std::string& path, PathFault fault) {
    const char* why = "";
    switch (fault) {
    case PathFault::DoubleQuote:
        why = "contains a double quote, which no file name may hold.";
        break;
    case PathFault::ControlCharacter:
        why = "contains a control character, which no file name may hold.";
        break;
    case PathFault::Percent:
        why = "contains %, which the system shell would replace.";
        break;
    case PathFault::None:
        break;
    }
    return lead + '\n' + path + '\n' + why;
}

std::string RefusedDesignPathMessage(const std::string& designPath) {
    return RefusedPathMessage("The editor was not started: the design path", designPath,
                              ArgumentFault(designPath));
}
