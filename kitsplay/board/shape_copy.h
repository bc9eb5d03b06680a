#pragma once
// Copying one shape's text from the library into the temporary shape file.

#include <cstdio>
#include <string>

#include "model/part_table.h"
#include "support/library_reader.h"

// With library positioned at the text of entry's shape: reads the text line
// by line and sets the entry's extent and pin_count. A whole shape goes to
// temp as its definition, "*S" with the entry's name, then the text; true.
// A shape cut short by the end of the file, inside a line or before its arc
// section has closed, writes nothing; false. The end of the file where the
// attribute section would begin, or after a whole attribute line, is the
// shape's normal end; the attribute section is then closed with ";" as it
// is for a shape whose next line is no attribute line. text holds the shape
// on its way; kept by the caller from shape to shape, its memory is taken
// once.
bool CopyShape(PartEntry& entry, LibraryReader& library, std::FILE* temp, std::string& text);
