#pragma once
// The extent of the points met in one shape's text.

#include <cstdint>

struct ShapeExtent {
    bool has_points = false;
    int16_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;

    void Add(int16_t x, int16_t y);
};
