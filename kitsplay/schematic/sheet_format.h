#pragma once
// The sheet's own lines around the symbol definitions: header, placements
// and the closing lines. Every line ends with CR LF.

#include <cstdint>
#include <string>
#include <string_view>

// A directory name: the bytes up to the first NUL, or all 13.
std::string SymbolName(const char (&raw)[13]);

// "*P CAP", the grid line, the frame two grids outside the page of half sizes
// half_width by half_height, and "*R" with the library argument.
std::string SheetHeaderText(const char* library_arg, int32_t half_width, int32_t half_height,
                            int16_t grid);

// One placed instance, appended to out: "*C x y 0 name" and ";".
void AppendPlacement(std::string& out, int32_t x, int32_t y, std::string_view name);

extern const char kSheetClosing[];
