/*
 * Grows boxes point by point to find how much room parts and labels take. PartBox serves both
 * views of a part: DrawnBox negates y and adds the pad radius, ExtentOf keeps the design's y and
 * counts pads as points.
 */
#include "kitsview/drawing_box.h"

#include <algorithm>
#include <cstdlib>

void Box::Add(int64_t x, int64_t y) {
    // The first point sets all four edges; otherwise the initial zeros would pull the origin into
    // every box.
    if (empty) {
        left = right = x;
        top = bottom = y;
        empty = false;
        return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
}

void Box::Add(const Box& other, int64_t dx, int64_t dy) {
    // An empty box still holds zeros, which would add the point (dx, dy).
    if (other.empty) return;
    Add(other.left + dx, other.top + dy);
    Add(other.right + dx, other.bottom + dy);
}

int32_t PadRadius(PageKind kind) {
    return kind == PageKind::Board ? kBoardPadRadius : kSheetPinRadius;
}

namespace {

// The part's box with y as the design has it (flip = 1) or negated.
Box PartBox(const PartDrawing& part, int64_t flip, int64_t pad_radius) {
    Box box;
    for (const auto& stroke : part.strokes)
        for (const Point& p : stroke)
            box.Add(p.x, flip * p.y);
    for (const Pad& pad : part.pads) {
        box.Add(pad.at.x - pad_radius, flip * pad.at.y - pad_radius);
        box.Add(pad.at.x + pad_radius, flip * pad.at.y + pad_radius);
    }
    for (const Arc& arc : part.arcs) {
        const int64_t radius = std::llabs(arc.radius);
        box.Add(arc.centre.x - radius, flip * arc.centre.y - radius);
        box.Add(arc.centre.x + radius, flip * arc.centre.y + radius);
    }
    if (part.has_box) {
        box.Add(0, 0);
        box.Add(part.box_end.x, flip * part.box_end.y);
    }
    return box;
}

} // namespace

Box DrawnBox(const PartDrawing& part, PageKind kind) {
    return PartBox(part, -1, PadRadius(kind));
}

Box ExtentOf(const PartDrawing& part) {
    return PartBox(part, 1, 0);
}

Box LabelBox(const Placement& placement, std::size_t name_length) {
    // Multiplying first keeps the fraction: 5 characters of size 60 give 300 * 6 / 10 / 2 = 90 to
    // each side of the centre.
    const int64_t half = static_cast<int64_t>(name_length) * placement.label_size * 6 / 10 / 2;
    const int64_t x = static_cast<int64_t>(placement.origin.x) + placement.label.x;
    const int64_t y = -static_cast<int64_t>(placement.origin.y) - placement.label.y;
    Box box;
    box.Add(x - half, y - placement.label_size);
    box.Add(x + half, y);
    return box;
}
