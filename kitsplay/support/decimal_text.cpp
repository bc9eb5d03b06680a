/*
 * Writes the numbers into a stack buffer and appends that to whatever the caller's string already
 * holds.
 */
#include "support/decimal_text.h"

#include <charconv>
#include <cstring>

void AppendNumbers(std::string& out, std::initializer_list<int32_t> numbers,
                   std::string_view separator) {
    // Gathered on the stack first: the text then grows once per call.
    char text[128];
    char* end = text;
    bool first = true;
    for (const int32_t number : numbers) {
        // 11 characters fit the longest number, -2147483648. When that and a separator might not
        // fit, the buffer is appended and started afresh.
        if (static_cast<size_t>(text + sizeof(text) - end) < separator.size() + 11) {
            out.append(text, end);
            end = text;
        }
        if (!first) {
            std::memcpy(end, separator.data(), separator.size());
            end += separator.size();
        }
        first = false;
        end = std::to_chars(end, text + sizeof(text), number).ptr;
    }
    out.append(text, end);
}
