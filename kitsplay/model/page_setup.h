#pragma once
// Placement constants of a run, chosen by its mode option.

#include <cstdint>

struct PageSetup {
    int16_t grid;
    int16_t margin_x;
    int16_t margin_y;
    int16_t gap;
    int32_t size_limit;
};

constexpr PageSetup kBoardPageSetup{120, 0, 1200, 360, 54000};
constexpr PageSetup kSchematicPageSetup{50, 500, 500, 400, 50000};
