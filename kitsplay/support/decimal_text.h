#pragma once
// Numbers in decimal, as "%d" writes them, appended to a text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Appends the numbers with separator between them.
void AppendNumbers(std::string& out, std::initializer_list<int32_t> numbers,
                   std::string_view separator);
