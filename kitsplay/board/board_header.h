#pragma once
// The header of a board design: the design record, the page extent and the
// technology defaults. All lines end in LF alone up to the last pad table
// row; the closing record and the empty line after it end in CR LF.

#include <cstdint>
#include <cstdio>
#include <string>

std::string FormatBoardHeader(int32_t half_width, int32_t half_height);

void WriteBoardHeader(std::FILE* design, int32_t half_width, int32_t half_height);
