/*
 * Grows a bounding box point by point; the first point sets all four sides.
 */
#include "board/shape_extent.h"

void ShapeExtent::Add(int16_t x, int16_t y) {
    // Otherwise the initial zeros would pull the origin into every extent.
    if (!has_points) {
        xmin = xmax = x;
        ymin = ymax = y;
        has_points = true;
        return;
    }
    if (x < xmin) xmin = x;
    if (x > xmax) xmax = x;
    if (y < ymin) ymin = y;
    if (y > ymax) ymax = y;
}
