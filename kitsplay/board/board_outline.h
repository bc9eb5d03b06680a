#pragma once
// The board outline shape that opens every design's shapes: a closed
// rectangle around the page whose placement corner is (x, y).

#include <cstdint>
#include <string>

std::string FormatBoardOutline(int32_t x, int32_t y);
