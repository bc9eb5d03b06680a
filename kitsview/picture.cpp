/*
 * Orders the frame's corners and appends part definitions that are empty apart from their name.
 */
#include "picture.h"

#include <algorithm>

void Picture::SetFrame(Point a, Point b) {
    frame_low = {std::min(a.x, b.x), std::min(a.y, b.y)};
    frame_high = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The reference holds until the next AddPart, because push_back may move the parts.
PartDrawing& Picture::AddPart(std::string_view name) {
    parts.push_back(PartDrawing{});
    parts.back().name = std::string(name);
    return parts.back();
}
