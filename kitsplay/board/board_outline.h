#pragma once
// The board outline shape that opens every design's shapes: a closed
// rectangle around the page whose placement corner is (corner_x, corner_y).

#include <cstdint>
#include <string>

std::string FormatBoardOutline(int32_t corner_x, int32_t corner_y);
