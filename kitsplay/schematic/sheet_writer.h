#pragma once
// Writing the sheet's own parts: header, placements and closing lines.

#include <cstdint>
#include <cstdio>

// The four header lines for a page of half sizes half_width by half_height.
void WriteSheetHeader(std::FILE* sheet, const char* library_arg, int32_t half_width,
                      int32_t half_height);

// One placement per symbol of PartTable, in rows from the page's start
// corner. When the page is full it says so and places no more.
void WritePlacements(std::FILE* sheet, int32_t half_width, int32_t half_height);

void WriteSheetClosing(std::FILE* sheet);
