#pragma once
// Taking one shape's text from the library as its definition.

#include <cstdint>

#include "board/shape_extent.h"
#include "model/part_table.h"
#include "model/part_texts.h"
#include "support/library_reader.h"

// What reading one shape's text found.
struct ShapeScan {
    bool whole = false;
    ShapeExtent extent;
    int16_t pins = 0;
    // The stretch of the library that the definition copies.
    uint32_t start = 0, length = 0;
    // The attribute section's end is added after the stretch.
    bool closed = false;
};

// With library positioned at the text of a shape: reads the text line by
// line and finds its extent and pins. A shape cut short by the end of the
// file, inside a line or before its arc section has closed, is not whole.
// The end of the file where the attribute section would begin, or after a
// whole attribute line, is the shape's normal end; the attribute section is
// then closed with ";" as it is for a shape whose next line is no attribute
// line. Reads nothing but the library and keeps nothing.
ShapeScan ScanShape(LibraryReader& library);

// Sets the entry's extent and pin_count from what its scan found. A whole
// shape goes to definitions, "*S" with the entry's name, then the text;
// true. A cut shape adds nothing; false.
bool KeepShape(PartEntry& entry, const ShapeScan& scan, PartTexts& definitions);
