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

// Most numbers of a design are short: these take a digit or two at once.
inline char* WriteNumber(char* out, int32_t number) {
    uint32_t value = static_cast<uint32_t>(number);
    if (number < 0) {
        *out++ = '-';
        value = 0u - value;
    }
    if (value < 10) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    if (value < 100) {
        std::memcpy(out, kPairs.text + 2 * value, 2);
        return out + 2;
    }
    // Built from the end in a text of fixed length, then moved as a whole:
    // out has room for the ten digits of the longest number.
    char digits[20] = {};
    char* first = digits + 10;
    while (value >= 100) {
        first -= 2;
        std::memcpy(first, kPairs.text + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        first -= 2;
        std::memcpy(first, kPairs.text + 2 * value, 2);
    } else {
        *--first = static_cast<char>('0' + value);
    }
    std::memcpy(out, first, 10);
    return out + (digits + 10 - first);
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
