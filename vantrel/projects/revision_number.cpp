/*
 * Counts a revision number up as text and strips what does not belong in one.
 */
#include "projects/revision_number.h"

namespace {

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string IncrementVersion(const std::string& text) {
    std::string result = text;
    bool carry = true;
    bool sawDigit = false;
    for (auto at = result.size(); carry && at > 0; --at) {
        char& c = result[at - 1];
        if (!IsAsciiDigit(c)) continue;
        sawDigit = true;
        if (c == '9') {
            c = '0';
        } else {
            ++c;
            carry = false;
        }
    }
    // "1.99" becomes "2.00"; "9.9" turns to "0.0" with the carry left over, giving "10.0".
    if (carry || !sawDigit) result.insert(0, 1, '1');
    return result;
}

std::string CleanRevisionNumber(const std::string& text) {
    std::string result;
    for (const char c : text) {
        // Looks at the last character kept, not the last one read, so "1.a.2" gives "1.2".
        if (IsAsciiDigit(c) || (c == '.' && (result.empty() || result.back() != '.'))) {
            result += c;
        }
    }
    return result;
}
