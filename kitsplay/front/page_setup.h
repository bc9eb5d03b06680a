#pragma once
// Placement constants of the run, set by the mode option.

#include <cstdint>

struct PageConstants {
    int16_t grid;
    int16_t margin_x;
    int16_t margin_y;
    int16_t gap;
    int32_t size_limit;
};

constexpr PageConstants kBoardPageSetup{120, 0, 1200, 360, 54000};
constexpr PageConstants kSchematicPageSetup{50, 500, 500, 400, 50000};

extern PageConstants PageSetup;
