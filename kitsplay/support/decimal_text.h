#pragma once
// Numbers in decimal, as "%d" writes them.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Characters of one number at most: "-2147483648".
constexpr size_t kNumberTextMax = 11;

// Room that WriteNumbers needs for count numbers and their separators.
constexpr size_t NumbersRoom(size_t count, std::string_view separator) {
    return count * (kNumberTextMax + separator.size());
}

// Writes the numbers with separator between them at out, which has room for
// NumbersRoom of them; returns the end of what it wrote.
char* WriteNumbers(char* out, std::initializer_list<int32_t> numbers, std::string_view separator);

// Appends the numbers with separator between them.
void AppendNumbers(std::string& out, std::initializer_list<int32_t> numbers,
                   std::string_view separator);
