#include "tools/compile_command.h"

#include <algorithm>

#include "common/suite_programs.h"
#include "tools/command_line.h"

namespace {

// The longest name of a short form: 8 characters, a dot and 3.
constexpr size_t kShortNameLength = 12;
constexpr size_t kQuotes = 2;

} // namespace

std::optional<std::string> CompileSourceList(const std::vector<std::string>& shortSources) {
    std::string list;
    for (const std::string& source : shortSources) {
        if (!list.empty()) list += kLibraryCompilerJoin;
        list += Argument(source);
        if (list.size() > kSourceListLimit) return std::nullopt;
    }
    return list;
}

std::string CompileParameters(const std::string& sourceList, const std::string& shortDestination) {
    return kLibraryCompilerOptions + sourceList + ' ' + Argument(shortDestination);
}

size_t LongestShortForm(const std::string& shortFolder, const std::string& fileName) {
    // A 10-character folder and "a.l55" give 10 + 12 + 2 = 24: the short name's bound outweighs
    // the 5 characters.
    return shortFolder.size() + std::max(fileName.size(), kShortNameLength) + kQuotes;
}

bool CompileCommandFits(const std::string& programWord, const std::string& sourceList,
                        size_t destinationLength) {
    // Each 1 is a separating blank; sizeof counts the options' NUL, hence the - 1.
    const size_t length = programWord.size() + 1 + (sizeof kLibraryCompilerOptions - 1) +
                          sourceList.size() + 1 + destinationLength;
    // Strictly less, which leaves room for the terminating NUL.
    return length < kCommandLineBuffer;
}

std::string CompileFailureMessage(const std::string& library,
                                  const std::optional<uint32_t>& exitStatus, bool wroteSome) {
    std::string message = "Failed to compile " + library + "\n";
    if (!exitStatus)
        message += "The compiler ended with an unknown status.";
    else if (*exitStatus == 0 && !wroteSome)
        message += "The compiler ended with status 0 but wrote nothing.";
    else
        message += "The compiler ended with status " + std::to_string(*exitStatus) + ".";
    return message;
}
