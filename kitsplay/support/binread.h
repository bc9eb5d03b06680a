#pragma once
// Little-endian reads from a library file, through its stream or through a
// LibraryReader. Reads past the end give all-ones bits, as the library
// readers expect.

#include <cstdint>
#include <cstdio>

#include "support/library_reader.h"

uint8_t ReadByte(std::FILE* file);    // 255 past the end
int16_t ReadWordLE(std::FILE* file);  // -1 past the end
uint32_t ReadLongLE(std::FILE* file); // two words, low word first

uint8_t ReadByte(LibraryReader& reader);
int16_t ReadWordLE(LibraryReader& reader);
uint32_t ReadLongLE(LibraryReader& reader);

// Reads as many bytes as magic has, like a text line: a line feed ends the
// read early and so fails the test. True when every byte matched.
bool ReadsMagic(std::FILE* file, const char* magic);
bool ReadsMagic(LibraryReader& reader, const char* magic);
