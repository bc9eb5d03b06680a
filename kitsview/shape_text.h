#pragma once
// The lines of a board shape's sections, read the way the board editor (and
// kitsplay's measuring) reads them: numbers wrap to 16 bits, a coordinate
// without digits is 0, and text after the fields is ignored. Shapes are
// copied unchanged from libraries, so this is lenient by design.

#include <string_view>
#include <vector>

#include "kitsview/picture.h"

// Outline section: pairs "x,y," with the last pair closed by ";".
void ReadOutlineLine(std::string_view line, std::vector<Point>& points);

// Pad section: "%d,%d,%lx,%d,%d,...". True when the first two fields convert;
// x and y are those that convert, else 0.
bool ReadPadLine(std::string_view line, Pad& pad);

// Arc section: "cx,cy,r,start,sweep". True only when all five convert.
bool ReadArcLine(std::string_view line, Arc& arc);
