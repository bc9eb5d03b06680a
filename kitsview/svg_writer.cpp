/*
 * Draws in two passes over the placements. The first grows a Box around the frame, the board
 * outline and all placed parts; the line widths, margins, caption size and view are then derived
 * from that box. The second writes the elements, each part in a group moved to its origin.
 * AddPlacement and PartElements must agree on what a part covers, or drawings get cut off at the
 * edge. Coordinates are widened to 64 bits before they are negated or added, so extreme 32-bit
 * values do not overflow.
 */
#include "svg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "svg_text.h"

namespace {

// Sizes in the design's own units.
constexpr int32_t kBoardPadRadius = 24;
constexpr int32_t kSheetPinRadius = 10;
constexpr int64_t kPictureLongSide = 1200; // pixels

constexpr double kPi = 3.14159265358979323846;

// The drawing is written in SVG's own coordinates, y growing downwards, so
// every design y is negated on the way out.
struct Box {
    bool empty = true;
    int64_t left = 0, top = 0, right = 0, bottom = 0;

    void Add(int64_t x, int64_t y) {
        // The first point sets all four sides; otherwise the initial zeros would stretch the box
        // to the coordinate origin.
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
};

int32_t PadRadius(const Picture& picture) {
    return picture.kind == PageKind::Board ? kBoardPadRadius : kSheetPinRadius;
}

// Text is about 0.6 of its size wide per character.
int64_t TextWidth(std::size_t characters, int64_t size) {
    // Multiplying before dividing keeps the fraction: 10 characters at size 50 give 300.
    return static_cast<int64_t>(characters) * size * 6 / 10;
}

void AddPlacement(const Picture& picture, const Placement& placement, Box& box) {
    const PartDrawing& part = picture.parts[placement.part];
    // The origin is negated once here, and part points are then subtracted from it: an origin y of
    // 100 and a point y of 20 give -120, which is 120 up in the design.
    const int64_t ox = placement.origin.x, oy = -static_cast<int64_t>(placement.origin.y);
    for (const auto& stroke : part.strokes)
        for (const Point& p : stroke)
            box.Add(ox + p.x, oy - p.y);
    const int64_t r = PadRadius(picture);
    for (const Pad& pad : part.pads) {
        box.Add(ox + pad.at.x - r, oy - pad.at.y - r);
        box.Add(ox + pad.at.x + r, oy - pad.at.y + r);
    }
    for (const Arc& arc : part.arcs) {
        // Takes the full circle whatever the sweep, so the box may be larger than the visible arc
        // but not smaller. The radius may be negative, hence the absolute value.
        const int64_t radius = std::abs(static_cast<int64_t>(arc.radius));
        box.Add(ox + arc.centre.x - radius, oy - arc.centre.y - radius);
        box.Add(ox + arc.centre.x + radius, oy - arc.centre.y + radius);
    }
    if (part.has_box) {
        box.Add(ox, oy);
        box.Add(ox + part.box_end.x, oy - part.box_end.y);
    }
    // The name is centred on its anchor, which lies on the baseline, so the text reaches half its
    // width to either side and about one font size upwards.
    const int64_t half = TextWidth(part.name.size(), placement.label_size) / 2;
    const int64_t lx = ox + placement.label.x, ly = oy - placement.label.y;
    box.Add(lx - half, ly - placement.label_size);
    box.Add(lx + half, ly);
}

std::string Points(const std::vector<Point>& points) {
    std::string text;
    for (const Point& p : points) {
        if (!text.empty()) text += ' ';
        text += SvgNumber(p.x) + "," + SvgNumber(-static_cast<int64_t>(p.y));
    }
    return text;
}

std::string ArcElement(const Arc& arc) {
    // Angles come in 1/64 degree: 5760 is 90 degrees.
    double radius = arc.radius, start = arc.start / 64.0;
    const double sweep = arc.sweep / 64.0;
    // A negative radius puts points on the opposite side of the centre, which is the same as a
    // positive radius with the start turned by half a circle.
    if (radius < 0) {
        radius = -radius;
        start += 180.0;
    }
    const std::string cx = SvgNumber(arc.centre.x);
    const std::string cy = SvgNumber(-static_cast<int64_t>(arc.centre.y));
    // A path arc whose two ends coincide draws nothing in SVG, so a full turn has to be a circle
    // element.
    if (std::fabs(sweep) >= 360.0)
        return "<circle cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + SvgTenths(radius) + "\"/>\n";
    // centre is already negated for y, and the sine is subtracted because y grows downwards on the
    // screen.
    const auto at = [&](double degrees, double centre, bool y) {
        const double a = degrees * kPi / 180.0;
        return SvgTenths(y ? centre - radius * std::sin(a) : centre + radius * std::cos(a));
    };
    // Radius 100 around (0, 0) from 0 degrees with a sweep of 90 gives "M 100 0 A 100 100 0 0 0 0
    // -100": a quarter turn from the right to the top. The fourth number after A asks for the
    // longer arc when the sweep exceeds 180 degrees, and the fifth gives the direction.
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

// The group's translation carries the origin, so everything inside is written relative to it. unit
// is the thin line width that DrawSvg derived from the drawing's size.
std::string PartElements(const Picture& picture, const Placement& placement, int64_t unit) {
    const PartDrawing& part = picture.parts[placement.part];
    std::string svg = "<g transform=\"translate(" + SvgNumber(placement.origin.x) + " " +
                      SvgNumber(-static_cast<int64_t>(placement.origin.y)) + ")\">\n";
    // A box with no extent in either direction is left out; one that is flat in a single direction
    // is still written.
    if (part.has_box && (part.box_end.x != 0 || part.box_end.y != 0)) {
        const int64_t w = part.box_end.x, h = part.box_end.y;
        // The extent may point either way, but SVG widths and heights may not be negative, so the
        // corner is the smaller coordinate: an extent of (200, 100) gives x 0, y -100, width 200,
        // height 100.
        svg += "<rect x=\"" + SvgNumber(std::min<int64_t>(0, w)) + "\" y=\"" +
               SvgNumber(std::min<int64_t>(0, -h)) + "\" width=\"" + SvgNumber(std::abs(w)) +
               "\" height=\"" + SvgNumber(std::abs(h)) + "\" stroke=\"#c8c8c8\" stroke-width=\"" +
               SvgNumber(unit) + "\" stroke-dasharray=\"" + SvgNumber(4 * unit) + "\"/>\n";
    }
    // A stroke of one point has no line to draw, though AddPlacement still counts the point in the
    // box.
    for (const auto& stroke : part.strokes)
        if (stroke.size() > 1) svg += "<polyline points=\"" + Points(stroke) + "\"/>\n";
    for (const Arc& arc : part.arcs)
        if (arc.radius != 0 && arc.sweep != 0) svg += ArcElement(arc);
    const std::string radius = SvgNumber(PadRadius(picture));
    // Board pads are filled discs without an edge. Sheet pins set no stroke and so inherit the
    // dark line of the enclosing group.
    const char* const pad_style =
        picture.kind == PageKind::Board ? "fill=\"#c87533\" stroke=\"none\"" : "fill=\"#ffffff\"";
    for (const Pad& pad : part.pads)
        svg += "<circle cx=\"" + SvgNumber(pad.at.x) + "\" cy=\"" +
               SvgNumber(-static_cast<int64_t>(pad.at.y)) + "\" r=\"" + radius + "\" " + pad_style +
               "/>\n";
    // The stroke is switched off because the group's line would otherwise be drawn around the
    // letters.
    svg += "<text x=\"" + SvgNumber(placement.label.x) + "\" y=\"" +
           SvgNumber(-static_cast<int64_t>(placement.label.y)) + "\" font-size=\"" +
           SvgNumber(placement.label_size) +
           "\" text-anchor=\"middle\" fill=\"#1a4f9c\" stroke=\"none\">" + SvgEscape(part.name) +
           "</text>\n";
    return svg + "</g>\n";
}

std::string Attribute(const char* name, int64_t value) {
    return std::string(" ") + name + "=\"" + SvgNumber(value) + "\"";
}

} // namespace

std::string DrawSvg(const Picture& picture, const std::string& caption) {
    Box box;
    // Negating y swaps the corners' roles: frame_high.y becomes the top edge. Adding the frame
    // first also means that a picture without placements has a box.
    box.Add(picture.frame_low.x, -static_cast<int64_t>(picture.frame_high.y));
    box.Add(picture.frame_high.x, -static_cast<int64_t>(picture.frame_low.y));
    for (const Point& p : picture.board_outline)
        box.Add(p.x, -static_cast<int64_t>(p.y));
    for (const Placement& placement : picture.placements)
        AddPlacement(picture, placement, box);

    // The floor of 1 keeps a frame shrunk to a point from giving sizes of 0.
    const int64_t span = std::max<int64_t>({box.right - box.left, box.bottom - box.top, 1});
    // Sizes scale with the drawing, with lower limits for small ones: a span of 11000 gives unit
    // 11, margin 440 and caption size 275, while a span of 100 gives 1, 10 and 8.
    const int64_t unit = std::max<int64_t>(1, span / 1000);
    const int64_t margin = std::max<int64_t>(span / 25, 10 * unit);
    const int64_t caption_size = std::max<int64_t>(span / 40, 8 * unit);
    // The top gets two caption sizes beyond the margin to make room for the caption line. height
    // is measured from this top, so it includes that room.
    const int64_t left = box.left - margin, top = box.top - margin - 2 * caption_size;
    const int64_t width = box.right - box.left + 2 * margin;
    const int64_t height = box.bottom - top + margin;
    // The longer side gets 1200 pixels and the other follows in proportion: 2400 by 1200 units
    // become 1200 by 600 pixels. The floor of 1 keeps a very thin drawing from rounding to 0.
    const int64_t pixels_wide = width >= height
                                    ? kPictureLongSide
                                    : std::max<int64_t>(1, kPictureLongSide * width / height);
    const int64_t pixels_high = width >= height
                                    ? std::max<int64_t>(1, kPictureLongSide * height / width)
                                    : kPictureLongSide;

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attribute("width", pixels_wide) +
           Attribute("height", pixels_high) + " viewBox=\"" + SvgNumber(left) + " " +
           SvgNumber(top) + " " + SvgNumber(width) + " " + SvgNumber(height) +
           "\" font-family=\"sans-serif\">\n";
    svg += "<title>" + SvgEscape(caption) + "</title>\n";
    // SVG paints later elements over earlier ones, so the white background comes first, then the
    // frame, the outline and the parts.
    svg += "<rect" + Attribute("x", left) + Attribute("y", top) + Attribute("width", width) +
           Attribute("height", height) + " fill=\"#ffffff\"/>\n";
    svg += "<text" + Attribute("x", box.left) + Attribute("y", box.top - margin / 2) +
           Attribute("font-size", caption_size) + " fill=\"#404040\">" + SvgEscape(caption) +
           "</text>\n";
    // With y negated, frame_high.y is the upper edge. The sizes are subtracted in 64 bits because
    // two 32-bit corners can lie further apart than 32 bits hold.
    svg += "<rect" + Attribute("x", picture.frame_low.x) +
           Attribute("y", -static_cast<int64_t>(picture.frame_high.y)) +
           Attribute("width", static_cast<int64_t>(picture.frame_high.x) - picture.frame_low.x) +
           Attribute("height", static_cast<int64_t>(picture.frame_high.y) - picture.frame_low.y) +
           " fill=\"#fafaf4\" stroke=\"#9e9e9e\"" + Attribute("stroke-width", unit) + "/>\n";
    if (picture.board_outline.size() > 1)
        svg += "<polyline points=\"" + Points(picture.board_outline) +
               "\" fill=\"none\" stroke=\"#2e7d32\"" + Attribute("stroke-width", 3 * unit) + "/>\n";
    // These are the defaults for all parts: unfilled shapes with dark lines. Pads, names and
    // symbol boxes override what they need.
    svg += "<g fill=\"none\" stroke=\"#202020\"" + Attribute("stroke-width", 2 * unit) +
           " stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
    for (const Placement& placement : picture.placements)
        svg += PartElements(picture, placement, unit);
    return svg + "</g>\n</svg>\n";
}
