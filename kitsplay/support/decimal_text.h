#pragma once
// Numbers in decimal, as "%d" writes them.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

// Characters of one number at most: "-2147483648".
constexpr size_t kNumberTextMax = 11;

// Room that WriteNumbers needs for count numbers and their separators.
constexpr size_t NumbersRoom(size_t count, std::string_view separator) {
    return count * (kNumberTextMax + separator.size());
}

// What the inline writer below needs; for no other callers.
namespace decimal_text {

// "00" to "99": two digits at a time.
struct DigitPairs {
    char text[200];
    constexpr DigitPairs() : text() {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
inline constexpr DigitPairs kPairs;

// Digits of value: most numbers of a design are short, so the small
// lengths are found first.
inline size_t DigitCount(uint32_t value) {
    size_t count = 0;
    for (;;) {
        if (value < 10) return count + 1;
        if (value < 100) return count + 2;
        if (value < 1000) return count + 3;
        if (value < 10000) return count + 4;
        value /= 10000;
        count += 4;
    }
}

// The digits go straight to their places, from the last one back, two at a
// time: no text in between, whose narrow stores a wide copy would have to
// wait for.
inline char* WriteNumber(char* out, int32_t number) {
    uint32_t value = static_cast<uint32_t>(number);
    if (number < 0) {
        *out++ = '-';
        value = 0u - value;
    }
    char* const end = out + DigitCount(value);
    char* at = end;
    while (value >= 100) {
        at -= 2;
        std::memcpy(at, kPairs.text + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10)
        std::memcpy(at - 2, kPairs.text + 2 * value, 2);
    else
        at[-1] = static_cast<char>('0' + value);
    return end;
}

} // namespace decimal_text

// Writes the numbers with separator between them at out, which has room for
// NumbersRoom of them; returns the end of what it wrote. Inline, so that
// each caller's list and separator are known where the digits are written:
// a sheet is mostly numbers.
inline char* WriteNumbers(char* out, std::initializer_list<int32_t> numbers,
                          std::string_view separator) {
    bool first = true;
    for (const int32_t number : numbers) {
        // A separator is a character or two: copied in place, not by a call.
        if (!first)
            for (const char c : separator)
                *out++ = c;
        first = false;
        out = decimal_text::WriteNumber(out, number);
    }
    return out;
}

// Appends the numbers with separator between them.
void AppendNumbers(std::string& out, std::initializer_list<int32_t> numbers,
                   std::string_view separator);
