#include "support/decimal_text.h"

void AppendNumbers(std::string& out, std::initializer_list<int32_t> numbers,
                   std::string_view separator) {
    // Written in place: the text grows once per call.
    const size_t start = out.size();
    out.resize(start + NumbersRoom(numbers.size(), separator));
    char* const end = WriteNumbers(out.data() + start, numbers, separator);
    out.resize(static_cast<size_t>(end - out.data()));
}
