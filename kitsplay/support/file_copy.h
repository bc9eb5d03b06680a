#pragma once
// Copying what is left of one open file into another.

#include <cstdio>

// Copies from the current position of from to its end. False when a read or a
// write failed.
bool CopyContent(std::FILE* from, std::FILE* to);
