#pragma once
// The head of a schematic library: signature, text area offsets and the
// symbol directory, which goes into the part table.

#include <cstdint>

#include "model/part_table.h"
#include "support/library_reader.h"

struct TextAreas {
    uint32_t name_area;  // file offset of the attribute names
    uint32_t value_area; // file offset of the attribute values
};

// True when the file begins with "Tessaron LIB". Like a line read, the test
// stops after a line feed, so a line feed among the 12 bytes fails it.
bool HasSymbolLibrarySignature(LibraryReader& library);

// Clears parts and fills it from the directory, up to the entry whose tag is
// 0. Fails, after its message, on a name cut short by the end of the file (a
// byte 255) or on more symbols than the table holds (which a line on
// standard error naming library_path tells).
bool ReadSymbolDirectory(LibraryReader& library, PartTable& parts, TextAreas& areas,
                         const char* library_path);
