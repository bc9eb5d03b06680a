#pragma once
// Reading the coordinates out of the lines of a shape's text. Each function
// takes one NUL-terminated line piece and adds the points it finds.

#include "board/shape_extent.h"

// Outline section: pairs "x,y," with the last pair closed by ";". Returns
// where the scan stopped: no ";" lies before it.
const char* ScanOutlineLine(const char* line, ShapeExtent& extent);

// What a pad line held: whether it is a pad, and where the scan stopped: no
// ";" lies before it.
struct PadLine {
    bool pad;
    const char* scanned;
};

// Pad section: "%d,%d,%lx,%d,%d,%s,". A pad, its point added, when at least
// the first two fields convert.
PadLine ScanPadLine(const char* line, ShapeExtent& extent);

// Arc section: "cx,cy,r,start,sweep" with angles in 1/64 degree; adds one
// point every 15 degrees from the start, the end of the sweep excluded.
// Returns where the scan stopped: no ";" lies before it.
const char* ScanArcLine(const char* line, ShapeExtent& extent);
