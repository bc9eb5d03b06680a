#pragma once
// Writing the sheet's own parts: header, placements and closing lines.

#include <cstdint>
#include <cstdio>

#include "model/page_setup.h"
#include "model/part_table.h"

// The four header lines for a page of half sizes half_width by half_height,
// its frame two grid steps outside the page.
void WriteSheetHeader(std::FILE* sheet, const char* library_arg, int32_t half_width,
                      int32_t half_height, int16_t grid);

// One placement per symbol of parts, in rows from the page's start corner.
// When the page is full it says so and places no more.
void WritePlacements(std::FILE* sheet, const PartTable& parts, const PageSetup& setup,
                     int32_t half_width, int32_t half_height);

void WriteSheetClosing(std::FILE* sheet);
