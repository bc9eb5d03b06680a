/*
 * Writes a page as SVG text straight to a stream, element by element. Frame comes first: it opens
 * the document and sets the pixel size that later line widths are multiplied from. Parts and
 * placements follow, and Finish closes what is open. The summary must be complete beforehand,
 * since the picture's size and the names at the placements come from it and not from the calls.
 * The design's y grows upwards and SVG's downwards, so y values change sign on the way out.
 */
#include "kitsview/svg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kitsview/part_svg.h"
#include "kitsview/svg_text.h"

namespace {

// In pixels; it is multiplied by the layout's unit wherever a length in the design is needed.
constexpr double kCaptionPixels = 16;
constexpr double kNarrowest = 0.25; // width to height
constexpr double kFlattest = 8;
// A page smaller than this many units on a side is drawn as if it were
// this large, so that a pixel stays a tenth of a unit or more.
constexpr double kSmallestSide = 100;

struct Layout {
    double left, top, width, height; // the view box
    double pixels_wide, pixels_high;
    double unit; // one pixel
    double caption_x, caption_y;
};

// The drawing centred in a view box of sane proportions, with a band for
// the caption above it.
Layout LayOut(const Box& drawing, std::size_t caption_characters) {
    // For a drawing of 1000 by 500 the span is 1000 and the margin 40, which makes the box 1080 by
    // 580 and a pixel 1080 / 1200 = 0.9 units.
    const double span = std::max<double>({static_cast<double>(drawing.width()),
                                          static_cast<double>(drawing.height()), kSmallestSide});
    const double margin = span / 25;
    double width =
        std::max<double>(static_cast<double>(drawing.width()), kSmallestSide) + 2 * margin;
    double height =
        std::max<double>(static_cast<double>(drawing.height()), kSmallestSide) + 2 * margin;
    // The second step cannot undo the first: a height raised here is an eighth of the width, far
    // from the 1:4 limit. A flat drawing 10000 wide has a box of 10800 by 900, and its height is
    // raised to 1350.
    width = std::max(width, height * kNarrowest);
    height = std::max(height, width / kFlattest);
    Layout layout{};
    layout.unit = std::max(width, height) / SvgPictureWriter::kLongSide;
    const double caption = kCaptionPixels * layout.unit;
    // Allows 0.6 of the caption's height for each character, so 100 characters take 960 pixels
    // plus the margins. The unit is settled before this, so a long caption adds pixels to the
    // width and leaves the scale of the drawing alone.
    width = std::max(width, static_cast<double>(caption_characters) * 0.6 * caption + 2 * margin);
    // The cast makes the sum a double, so two large coordinates cannot overflow it.
    const double centre_x = (static_cast<double>(drawing.left) + drawing.right) / 2;
    const double centre_y = (static_cast<double>(drawing.top) + drawing.bottom) / 2;
    layout.left = centre_x - width / 2;
    // The caption's band is two caption heights, all of it above the drawing; the baseline lies
    // one and a half down.
    layout.top = centre_y - height / 2 - 2 * caption;
    layout.width = width;
    layout.height = height + 2 * caption;
    layout.pixels_wide = std::round(width / layout.unit);
    layout.pixels_high = std::round(layout.height / layout.unit);
    layout.caption_x = layout.left + margin;
    layout.caption_y = layout.top + 1.5 * caption;
    return layout;
}

std::string Attribute(const char* name, double value) {
    return std::string(" ") + name + "=\"" + SvgTenths(value) + "\"";
}

// A scale factor to four significant digits.
std::string SvgScale(double factor) {
    // Tenths would be too coarse here: the scale 0.09 of a very small page would become 0.1.
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", factor);
    return text;
}

std::string PartId(std::size_t part) {
    return "p" + std::to_string(part);
}

} // namespace

// The stream and the summary are held by reference and must outlive the writer; the caption is
// copied.
SvgPictureWriter::SvgPictureWriter(std::ostream& out, const PageSummary& summary,
                                   const std::string& caption)
    : out_(out), summary_(summary), caption_(caption) {}

void SvgPictureWriter::Frame(const PageFrame& frame) {
    // The length is counted in characters, as a character of several bytes still takes one place
    // on the line.
    const Layout layout = LayOut(summary_.page, Utf8Length(caption_));
    unit_ = layout.unit;
    const std::string caption = XmlText(caption_);
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\""
         << Attribute("width", layout.pixels_wide) << Attribute("height", layout.pixels_high)
         << " viewBox=\"" << SvgTenths(layout.left) << " " << SvgTenths(layout.top) << " "
         << SvgTenths(layout.width) << " " << SvgTenths(layout.height)
         << "\" font-family=\"sans-serif\">\n"
         << "<title>" << caption << "</title>\n"
         << "<rect" << Attribute("x", layout.left) << Attribute("y", layout.top)
         << Attribute("width", layout.width) << Attribute("height", layout.height)
         << " fill=\"#ffffff\"/>\n"
         // Renderers make no font of millions of units: the caption is
         // sized in pixels and scaled.
         << "<text transform=\"translate(" << SvgTenths(layout.caption_x) << " "
         << SvgTenths(layout.caption_y) << ") scale(" << SvgScale(unit_) << ")\""
         << Attribute("font-size", kCaptionPixels) << " fill=\"#404040\">" << caption << "</text>\n"
         << "<rect" << Attribute("x", frame.low.x) << Attribute("y", -frame.high.y)
         << Attribute("width", static_cast<double>(frame.high.x) - frame.low.x)
         << Attribute("height", static_cast<double>(frame.high.y) - frame.low.y)
         << " fill=\"#fafaf4\" stroke=\"#9e9e9e\"" << Attribute("stroke-width", unit_) << "/>\n";
    // A single point makes no line.
    if (frame.board_outline.size() > 1) {
        out_ << "<polyline points=\"" << SvgPoints(frame.board_outline)
             << "\" fill=\"none\" stroke=\"#2e7d32\"" << Attribute("stroke-width", 3 * unit_)
             << "/>\n";
    }
    // This group stays open for everything that follows, which inherits its colour and line width;
    // Finish closes it.
    out_ << "<g fill=\"none\" stroke=\"#202020\"" << Attribute("stroke-width", 2 * unit_)
         << " stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
}

void SvgPictureWriter::Part(const PartDrawing& part) {
    // The first of a run of parts opens the definitions, and the next placement or Finish closes
    // them, so parts and placements may alternate.
    if (!in_defs_) out_ << "<defs>\n";
    in_defs_ = true;
    // Ids follow the order of arrival, p0, p1 and so on, and a placement's part index has to count
    // the same way.
    out_ << "<symbol id=\"" << PartId(parts_++) << "\" overflow=\"visible\">\n"
         << PartElements(part, summary_.frame.kind, unit_) << "</symbol>\n";
}

void SvgPictureWriter::Place(const Placement& placement) {
    if (in_defs_) out_ << "</defs>\n";
    in_defs_ = false;
    // Widened before the sign changes, because the lowest 32-bit value has no positive
    // counterpart. With an origin at y 500 and a label offset of -80, the symbol goes to -500 and
    // its name to -420.
    const int64_t x = placement.origin.x, y = -static_cast<int64_t>(placement.origin.y);
    out_ << "<use xlink:href=\"#" << PartId(placement.part) << "\" x=\"" << SvgNumber(x)
         << "\" y=\"" << SvgNumber(y) << "\"/>\n"
         << "<text x=\"" << SvgNumber(x + placement.label.x) << "\" y=\""
         << SvgNumber(y - placement.label.y) << "\" font-size=\"" << SvgNumber(placement.label_size)
         << "\" text-anchor=\"middle\" fill=\"#1a4f9c\" stroke=\"none\">"
         << (placement.part < summary_.parts.size() ? SvgEscape(summary_.parts[placement.part].name)
                                                    : std::string())
         << "</text>\n";
}

void SvgPictureWriter::Finish() {
    // Needed when no placement came after the last part.
    if (in_defs_) out_ << "</defs>\n";
    in_defs_ = false;
    out_ << "</g>\n</svg>\n";
}
