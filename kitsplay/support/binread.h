#pragma once
// Little-endian reads from a library file. Reads past the end give all-ones
// bits, as the library readers expect.

#include <cstdint>
#include <cstdio>

uint8_t ReadByte(std::FILE* file);     // 255 past the end
int16_t ReadWordLE(std::FILE* file);   // -1 past the end
uint32_t ReadLongLE(std::FILE* file);  // two words, low word first
