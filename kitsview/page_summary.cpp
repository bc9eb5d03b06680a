/*
 * Gathers names, counts and boxes while a reader walks the page. Frame has to come first, since
 * Part measures with its page kind, and a part must come before its placements, since Place looks
 * it up by number without a check. Design y is negated on the way into the boxes, so the page box
 * is in SVG coordinates.
 */
#include "kitsview/page_summary.h"

void PageSummary::Frame(const PageFrame& read) {
    frame = read;
    // The highest design y becomes the smallest SVG y. Widening to 64 bits comes first, as
    // negating the lowest 32-bit value would overflow.
    page.Add(frame.low.x, -static_cast<int64_t>(frame.high.y));
    page.Add(frame.high.x, -static_cast<int64_t>(frame.low.y));
    for (const Point& p : frame.board_outline)
        page.Add(p.x, -static_cast<int64_t>(p.y));
}

void PageSummary::Part(const PartDrawing& part) {
    parts.push_back({part.name, DrawnBox(part, frame.kind)});
}

void PageSummary::Place(const Placement& placement) {
    ++placements;
    const PartSummary& part = parts[placement.part];
    page.Add(part.drawn, placement.origin.x, -static_cast<int64_t>(placement.origin.y));
    page.Add(LabelBox(placement, part.name.size()), 0, 0);
}
