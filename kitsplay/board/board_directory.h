#pragma once
// The head of a board library: the magic and the directory of shapes.

#include "support/library_reader.h"

// Checks the magic and loads the directory into PartTable (cleared first).
// Returns false after printing its message on a wrong magic, a failed seek, a
// name cut short or more shapes than the table holds.
bool ReadBoardDirectory(LibraryReader& library);
