#pragma once
// The end of a failed run: one message naming a file, then status 1.

// Prints format with path (through PrintMessage) and returns 1, the status of
// a failed run.
int FailWith(const char* format, const char* path);
