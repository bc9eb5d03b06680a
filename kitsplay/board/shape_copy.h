#pragma once
// Copying one shape's text from the library into the temporary shape file.

#include <cstdio>
#include <string>

#include "model/part_table.h"
#include "support/library_reader.h"

// With library positioned at the text of entry's shape: copies the text to
// temp, line by line, and sets the entry's extent and pin_count. The end of
// the file ends the shape early; that is no error. text holds the shape on
// its way; kept by the caller from shape to shape, its memory is taken once.
void CopyShape(PartEntry& entry, LibraryReader& library, std::FILE* temp, std::string& text);
