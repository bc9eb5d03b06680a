#include "designmgr/design_log_line.h"

#include <algorithm>
#include <array>
#include <limits>

#include "common/path_limits.h"
#include "common/suite_programs.h"

namespace {

// White space of the C locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trimmed(std::string_view field) {
    while (!field.empty() && IsBlank(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && IsBlank(field.back()))
        field.remove_suffix(1);
    return field;
}

int32_t LeadingInteger(std::string_view field) {
    std::size_t at = 0;
    const bool negative = !field.empty() && field[0] == '-';
    if (!field.empty() && (field[0] == '+' || field[0] == '-')) at = 1;
    // One past the largest int32_t: enough to tell every value outside the range.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    // Holding the value at 2147483648 in each round keeps the 64-bit product from overflowing,
    // however many digits follow. "3000000000" ends as 2147483647 and "-3000000000" as
    // -2147483648.
    for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at)
        value = std::min(value * 10 + (field[at] - '0'), kLimit);
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(std::min(value, kLimit - 1));
}

bool CanBeWindowsPath(std::string_view path) {
    if (path.size() > kMaxPathChars) return false;
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

} // namespace

std::optional<DesignLogLine> ParseDesignLogLine(std::string_view line) {
    std::array<std::string_view, kDesignLogFields> fields;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        // A sixth field is refused before it could be written past the array, so a path that
        // contains a comma makes the line invalid.
        if (count == fields.size()) return std::nullopt;
        fields[count++] =
            line.substr(start, comma == std::string_view::npos ? comma : comma - start);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (count != fields.size()) return std::nullopt;

    DesignLogLine parsed;
    parsed.event = LeadingInteger(Trimmed(fields[kDesignLogEventField - 1]));
    // Trimming must come before the check: the CR of a CR LF line end is itself a control
    // character and would get the line refused.
    parsed.path = Trimmed(fields[kDesignLogPathField - 1]);
    if (!CanBeWindowsPath(parsed.path)) return std::nullopt;
    return parsed;
}
