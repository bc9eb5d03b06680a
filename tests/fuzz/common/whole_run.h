#pragma once
// The program's whole run, called in-process as main would call it.

#include <cstddef>
#include <string>

// Runs kitsplay with the mode ("/B" or "/C") on the library one of three ways,
// chosen by the size of the input, so that an input always takes the same
// way: parts only, placed on a searched page, or placed on a small given
// page. Every run starts from the program's initial options, as the argument
// reader resets them.
void RunOnePlacement(const char* mode, const std::string& library, size_t input_size);
