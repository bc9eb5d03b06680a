#pragma once
// Positioning in a library the way the 32-bit signed file offsets of the
// library format allow: a position of 2^31 or more cannot be reached, on
// every platform alike. A position past the end is reachable; reads there
// find the end of the file.

#include <cstdint>
#include <cstdio>

bool SeekLibrary(std::FILE* file, uint32_t position);
