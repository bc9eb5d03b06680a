/*
 * Turns one part's drawing into SVG text around its origin. PartElements writes the box first and
 * then strokes, arcs and pads, so later elements cover earlier ones. Every design y is negated,
 * after widening to 64 bits or to double, because SVG's y grows downwards. Items with no extent
 * are left out.
 */
#include "kitsview/part_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "kitsview/drawing_box.h"
#include "kitsview/svg_text.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Writes an arc as a path between its two end points. With centre 0,0, radius 100, start 0 and
// sweep 5760 (90 degrees) it runs from 100,0 to 0,-100 with both flags 0.
std::string ArcElement(const Arc& arc) {
    double radius = arc.radius, start = arc.start / 64.0;
    const double sweep = arc.sweep / 64.0;
    // A negative radius puts the start on the opposite side of the centre, which is the same as a
    // positive radius turned by half a circle.
    if (radius < 0) {
        radius = -radius;
        start += 180.0;
    }
    const std::string cx = SvgNumber(arc.centre.x);
    const std::string cy = SvgNumber(-static_cast<int64_t>(arc.centre.y));
    // A path arc whose ends coincide draws nothing in SVG, so a full turn or more becomes a
    // circle.
    if (std::fabs(sweep) >= 360.0)
        return "<circle cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + SvgTenths(radius) + "\"/>\n";
    // The y centre is passed in already negated, so the sine is subtracted to keep the angle
    // counter-clockwise on the screen.
    const auto at = [&](double degrees, double centre, bool y) {
        const double a = degrees * kPi / 180.0;
        return SvgTenths(y ? centre - radius * std::sin(a) : centre + radius * std::cos(a));
    };
    const double end = start + sweep;
    const std::string r = SvgTenths(radius);
    // Counter-clockwise in the design is counter-clockwise on the screen too,
    // which SVG calls the negative direction.
    return "<path d=\"M " + at(start, arc.centre.x, false) + " " +
           at(start, -static_cast<double>(arc.centre.y), true) + " A " + r + " " + r + " 0 " +
           (std::fabs(sweep) > 180.0 ? "1" : "0") + " " + (sweep > 0 ? "0" : "1") + " " +
           at(end, arc.centre.x, false) + " " + at(end, -static_cast<double>(arc.centre.y), true) +
           "\"/>\n";
}

} // namespace

std::string SvgPoints(const std::vector<Point>& points) {
    std::string text;
    for (const Point& p : points) {
        if (!text.empty()) text += ' ';
        text += SvgNumber(p.x) + "," + SvgNumber(-static_cast<int64_t>(p.y));
    }
    return text;
}

std::string PartElements(const PartDrawing& part, PageKind kind, double unit) {
    std::string svg;
    // SVG needs the upper left corner and sizes that are not negative, while the extent may lie on
    // either side of the origin. An extent of -40,30 gives x -40, y -30, width 40 and height 30.
    if (part.has_box && (part.box_end.x != 0 || part.box_end.y != 0)) {
        const int64_t w = part.box_end.x, h = part.box_end.y;
        svg += "<rect x=\"" + SvgNumber(std::min<int64_t>(0, w)) + "\" y=\"" +
               SvgNumber(std::min<int64_t>(0, -h)) + "\" width=\"" + SvgNumber(std::llabs(w)) +
               "\" height=\"" + SvgNumber(std::llabs(h)) + "\" stroke=\"#c8c8c8\" stroke-width=\"" +
               SvgTenths(unit) + "\" stroke-dasharray=\"" + SvgTenths(4 * unit) + "\"/>\n";
    }
    // A single point makes no line, so such a stroke is skipped.
    for (const auto& stroke : part.strokes)
        if (stroke.size() > 1) svg += "<polyline points=\"" + SvgPoints(stroke) + "\"/>\n";
    for (const Arc& arc : part.arcs)
        if (arc.radius != 0 && arc.sweep != 0) svg += ArcElement(arc);
    const std::string radius = SvgNumber(PadRadius(kind));
    const char* const pad_style =
        kind == PageKind::Board ? "fill=\"#c87533\" stroke=\"none\"" : "fill=\"#ffffff\"";
    for (const Pad& pad : part.pads)
        svg += "<circle cx=\"" + SvgNumber(pad.at.x) + "\" cy=\"" +
               SvgNumber(-static_cast<int64_t>(pad.at.y)) + "\" r=\"" + radius + "\" " + pad_style +
               "/>\n";
    return svg;
}
