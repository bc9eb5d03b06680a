#pragma once
// The component record that places one shape of the library on the page.

#include <cstdint>
#include <string>

#include "model/part_table.h"

// Appends the record of part with its (xmin, ymin) corner at (cx, cy),
// snapped to grid.
void AppendComponent(std::string& out, const PartEntry& part, int32_t cx, int32_t cy, int16_t grid);
