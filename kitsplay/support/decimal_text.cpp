#include "support/decimal_text.h"

#include <charconv>

char* WriteNumbers(char* out, std::initializer_list<int32_t> numbers, std::string_view separator) {
    bool first = true;
    for (const int32_t number : numbers) {
        // A separator is a character or two: copied in place, not by a call.
        if (!first)
            for (const char c : separator)
                *out++ = c;
        first = false;
        out = std::to_chars(out, out + kNumberTextMax, number).ptr;
    }
    return out;
}

void AppendNumbers(std::string& out, std::initializer_list<int32_t> numbers,
                   std::string_view separator) {
    // Written in place: the text grows once per call.
    const size_t start = out.size();
    out.resize(start + NumbersRoom(numbers.size(), separator));
    char* const end = WriteNumbers(out.data() + start, numbers, separator);
    out.resize(static_cast<size_t>(end - out.data()));
}
