#pragma once
// Writing a whole text to an open file.

#include <cstdio>
#include <string_view>

// True when every byte of text was written.
bool WriteText(std::FILE* file, std::string_view text);
