#pragma once
// The console port: standard output, the terminal and the keyboard.

#include <cstddef>

// Writes the bytes to standard output in one write; false when the write
// fails or is short.
bool WriteStandardOutput(const char* text, size_t length);

// Writes to the controlling terminal, bypassing standard output; to standard
// error when there is no terminal.
void WriteTerminal(const char* text, size_t length);

// Waits for one key when standard input is a terminal; returns at once when
// it is not, so that a run fed from a pipe or a file never hangs.
void WaitForKey();

// Makes standard output carry the messages' bytes as they are: on Windows
// it is put in binary mode, since the line ends are in the messages.
void PrepareStandardOutput();
