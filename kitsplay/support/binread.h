#pragma once
// Little-endian reads from a library, through its LibraryReader. Reads past
// the end give all-ones bits, as the library readers expect.

#include <cstdint>

#include "support/library_reader.h"

// 255 past the end.
inline uint8_t ReadByte(LibraryReader& reader) {
    const int c = reader.Get();
    return c == EOF ? 255 : static_cast<uint8_t>(c);
}

// -1 past the end. Inline: a record is thousands of words.
inline int16_t ReadWordLE(LibraryReader& reader) {
    const unsigned char* bytes;
    if (reader.Ahead(bytes) >= 2) {
        reader.Skip(2);
        return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | bytes[1] << 8));
    }
    const int low = reader.Get();
    const int high = low == EOF ? EOF : reader.Get();
    if (high == EOF) return -1;
    return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

uint32_t ReadLongLE(LibraryReader& reader); // two words, low word first

// Reads as many bytes as magic has, like a text line: a line feed ends the
// read early and so fails the test. True when every byte matched.
bool ReadsMagic(LibraryReader& reader, const char* magic);
