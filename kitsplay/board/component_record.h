#pragma once
// The component record that places one shape of the library on the page.

#include <cstdint>
#include <cstdio>
#include <string>

#include "model/part_table.h"
#include "model/placement.h"

// The record of part with its (xmin, ymin) corner at (cx, cy), snapped to grid.
std::string FormatComponent(const PartEntry& part, int32_t cx, int32_t cy, int16_t grid);

// Writes the record of part at the cursor, on grid.
void WriteComponent(std::FILE* design, const PartEntry& part, const PlaceCursor& cursor,
                    int16_t grid);
