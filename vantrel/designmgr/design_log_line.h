#pragma once
// The line rules of the Design Manager log. The log is written by other
// programs of the suite; a line that matters has exactly five comma-separated
// fields, the event code in the third and a design path in the fifth.
// Window-free.

#include <cstdint>
#include <optional>
#include <string_view>

struct DesignLogLine {
    // The leading decimal integer of the third field (optional sign, then
    // digits up to the first other character; 0 when there is none), held
    // to the range of int32_t.
    int32_t event = 0;
    // The fifth field, trimmed; a view into the line.
    std::string_view path;
};

// The event and path of one line (without its line end), both fields trimmed
// of white space; nullopt when the line does not have exactly five fields or
// when its path is longer than a Windows path may be (kMaxPathChars) or
// holds a double quote or a control character: such a path cannot name a
// Windows file, and could add arguments to a command line or be cut on it.
std::optional<DesignLogLine> ParseDesignLogLine(std::string_view line);
