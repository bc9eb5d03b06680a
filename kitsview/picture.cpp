/*
 * Orders two opposite corners, each axis on its own, so they may come in any order: 5,1 and 2,9
 * give low 2,1 and high 5,9.
 */
#include "kitsview/picture.h"

#include <algorithm>

void PageFrame::SetCorners(Point a, Point b) {
    low = {std::min(a.x, b.x), std::min(a.y, b.y)};
    high = {std::max(a.x, b.x), std::max(a.y, b.y)};
}
