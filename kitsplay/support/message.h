#pragma once
// Console messages. Every message of the program goes through PrintMessage,
// which formats into a bounded buffer and writes the result to standard
// output in one write. A failed write is fatal.

#include <cstdarg>
#include <cstddef>

// The longest formatted message: 255 characters on Windows, as DOS has it;
// on Linux room enough besides for the longest path the system takes, so
// that a message shows its path whole.
extern const size_t kConsoleMessageMax;
// Bytes of the message buffer: room for the longer of the two, and its NUL.
constexpr size_t kConsoleMessageRoom = 255 + 4096 + 1;

// printf-like; see format.h for the conversions. "%d" takes a 16-bit value
// (pass an int), "%ld" a 32-bit one (pass a long).
void PrintMessage(const char* format, ...);
