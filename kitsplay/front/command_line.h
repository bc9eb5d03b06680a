#pragma once
// Reading the command line into RunOptions.

#include <cstdint>

// Reads every argument (without the program name) into RunOptions, which
// starts empty, upper-cased: options by their second character, the first
// other argument as the library. On POSIX an absolute path that starts at an
// existing root folder is no option (see StartsAtRootFolder). Unknown option
// letters are reported and skipped.
void ReadArguments(int count, const char* const* args);

// The number of a "/X:" or "/Y:" argument, from its fourth character on.
int32_t SizeArgument(const char* arg);
