#pragma once
// Writing a whole text to an open file.

#include <cstdio>
#include <string>

// True when every byte of text was written.
bool WriteText(std::FILE* file, const std::string& text);
