#pragma once
// Console messages. Every message of the program goes through PrintMessage,
// which formats into a bounded buffer (at most 255 characters) and writes the
// result to standard output in one write. A failed write is fatal.

#include <cstdarg>
#include <cstddef>

// printf-like; see format.h for the conversions. "%d" takes a 16-bit value
// (pass an int), "%ld" a 32-bit one (pass a long).
void PrintMessage(const char* format, ...);
