/*
 * Appends a list of numbers by growing the string to the worst case, writing through a raw pointer
 * and cutting it back.
 */
#include "support/decimal_text.h"

#include <algorithm>

void AppendNumbers(std::string& out, std::initializer_list<int32_t> numbers,
                   std::string_view separator) {
    // Written in place: the text grows once per call.
    const size_t start = out.size();
    out.resize(start + NumbersRoom(numbers.size(), separator));
    char* end = out.data() + start;
    bool first = true;
    for (const int32_t number : numbers) {
        if (!first) end = std::copy(separator.begin(), separator.end(), end);
        first = false;
        end = WriteNumber(end, number);
    }
    // For 5 and -12 with a one-character separator, 24 bytes are added and 5 kept.
    out.resize(static_cast<size_t>(end - out.data()));
}
