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

// Room that WriteNumbers or AppendNumbers needs for count numbers and
// their separators.
constexpr size_t NumbersRoom(size_t count, std::string_view separator) {
    return count * (kNumberTextMax + separator.size());
}

// What the inline writers below need; for no other callers.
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

// 0 to 999, four bytes each: the digits from the first byte on, and their
// count in the fourth.
struct ShortNumbers {
    char text[4000];
    constexpr ShortNumbers() : text() {
        for (int i = 0; i < 1000; ++i) {
            char* const entry = text + 4 * i;
            const int count = i < 10 ? 1 : i < 100 ? 2 : 3;
            for (int k = count - 1, rest = i; k >= 0; --k, rest /= 10)
                entry[k] = static_cast<char>('0' + rest % 10);
            entry[3] = static_cast<char>(count);
        }
    }
};
inline constexpr ShortNumbers kShortNumbers;

// Digits of a value of 1000 or more.
inline size_t LongDigitCount(uint32_t value) {
    size_t count = 0;
    for (;;) {
        if (value < 10000) return count + 4;
        if (value < 100000) return count + 5;
        if (value < 1000000) return count + 6;
        if (value < 10000000) return count + 7;
        value /= 10000;
        count += 4;
    }
}

// From 1000 up the digits go straight to their places, from the last one
// back, two at a time: no text in between, whose narrow stores a wide copy
// would have to wait for.
inline char* WriteLongNumber(char* out, uint32_t value) {
    char* const end = out + LongDigitCount(value);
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

// Writes number at out, which has room for kNumberTextMax bytes; returns
// the end of its text. Below 1000, as most numbers of a design are, the
// digits are one copy of four bytes, the last of which may lie past the
// end: what follows overwrites it.
inline char* WriteNumber(char* out, int32_t number) {
    // The sign without a branch: designs mix both signs at random.
    *out = '-';
    out += number < 0;
    const uint32_t value =
        number < 0 ? 0u - static_cast<uint32_t>(number) : static_cast<uint32_t>(number);
    if (value < 1000) {
        const char* const entry = decimal_text::kShortNumbers.text + 4 * value;
        std::memcpy(out, entry, 4);
        return out + entry[3];
    }
    return decimal_text::WriteLongNumber(out, value);
}

// Writes the numbers with separator between them at out, which has room for
// NumbersRoom of them; returns the end of what it wrote. The numbers are the
// arguments themselves, so that each call's digits are written where its
// numbers are known, with no list in between: a sheet is mostly numbers.
template <typename... Numbers>
inline char* WriteNumbers(char* out, char separator, int32_t first, Numbers... rest) {
    out = WriteNumber(out, first);
    ((*out++ = separator, out = WriteNumber(out, rest)), ...);
    return out;
}

// Appends the numbers with separator between them.
void AppendNumbers(std::string& out, std::initializer_list<int32_t> numbers,
                   std::string_view separator);
