#pragma once
// The head of a board library: the magic and the directory of shapes.

#include "model/part_table.h"
#include "support/library_reader.h"

// Checks the magic and loads the directory into parts (cleared first).
// Returns false after printing its message, which names library_path, on a
// wrong magic, a failed seek, a name cut short or more shapes than the table
// holds (which a line on standard error also tells).
bool ReadBoardDirectory(LibraryReader& library, PartTable& parts, const char* library_path);
