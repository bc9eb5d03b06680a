/*
 * Parses strict decimal numbers, singly or as a separated list with or without a closing
 * semicolon. The list forms rest on the single one, so a blank, a plus sign or an empty piece
 * anywhere fails the whole line. On failure the list may hold the numbers read before the bad one.
 */
#include "kitsview/record_numbers.h"

bool ParseRecordNumber(std::string_view token, int32_t& value) {
    const bool negative = !token.empty() && token.front() == '-';
    if (negative) token.remove_prefix(1);
    // Ten digits are enough for any 32-bit value and cannot overflow the 64-bit sum. Leading zeros
    // count towards the ten.
    if (token.empty() || token.size() > 10) return false;
    int64_t magnitude = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
    }
    const int64_t signed_value = negative ? -magnitude : magnitude;
    // The sign is applied before the range test, so -2147483648 passes and 2147483648 fails. The
    // caller's value is untouched on failure.
    if (signed_value < INT32_MIN || signed_value > INT32_MAX) return false;
    value = static_cast<int32_t>(signed_value);
    return true;
}

bool ParseRecordNumbers(std::string_view text, std::string_view separator,
                        std::vector<int32_t>& values) {
    values.clear();
    // With separator ", " the text "1, 2" gives 1 and 2. Empty text and a trailing separator both
    // leave an empty last piece, which fails.
    for (;;) {
        const std::size_t end = text.find(separator);
        int32_t value = 0;
        if (!ParseRecordNumber(text.substr(0, end), value)) return false;
        values.push_back(value);
        if (end == std::string_view::npos) return true;
        text.remove_prefix(end + separator.size());
    }
}

bool ParseClosedRecordNumbers(std::string_view line, std::string_view separator,
                              std::vector<int32_t>& values) {
    return !line.empty() && line.back() == ';' &&
           ParseRecordNumbers(line.substr(0, line.size() - 1), separator, values);
}
