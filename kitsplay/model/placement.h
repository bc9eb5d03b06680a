#pragma once
// Page placement shared by both runs: parts side by side in rows, in table
// order, on a page centred on the origin.

#include <cstdint>

#include "model/page_setup.h"
#include "model/part_table.h"

struct PlaceCursor {
    int32_t x; // where the next part's (xmin, ymin) corner goes
    int32_t y;
    int16_t row_height; // tallest part of the current row
};

// Moves the cursor past slot i (just placed) and looks ahead at slot i + 1,
// with the gap, grid and margin of setup. Returns 0 while there is room, 1
// when the page is full.
int PlaceNext(const PartTable& parts, const PageSetup& setup, int i, PlaceCursor& cursor,
              int32_t half_width, int32_t half_height);

// Puts the cursor at the start of placement on a page of the given half
// sizes (the margins apply at the -x and -y edges only); row_height stays.
void MoveToStart(const PageSetup& setup, PlaceCursor& cursor, int32_t half_width,
                 int32_t half_height);

// The message of a placement that ran out of page after `placed` parts.
void ReportPageFull(int placed);

// Searches the smallest page, of the fixed aspect 43:31, that holds every part
// of parts; prints its two messages and leaves the cursor at the start.
void FindPageSize(const PartTable& parts, const PageSetup& setup, PlaceCursor& cursor,
                  int32_t& half_width, int32_t& half_height);
