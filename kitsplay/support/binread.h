#pragma once
// Little-endian reads from a library, through its LibraryReader. Reads past
// the end give all-ones bits, as the library readers expect.

#include <cstdint>

#include "support/library_reader.h"

uint8_t ReadByte(LibraryReader& reader);    // 255 past the end
int16_t ReadWordLE(LibraryReader& reader);  // -1 past the end
uint32_t ReadLongLE(LibraryReader& reader); // two words, low word first

// Reads as many bytes as magic has, like a text line: a line feed ends the
// read early and so fails the test. True when every byte matched.
bool ReadsMagic(LibraryReader& reader, const char* magic);
