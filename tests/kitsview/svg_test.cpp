/*
 * Tests the way from numbers, names and parts to SVG text. The text helpers are checked on their
 * own first, then the arcs of a single part, then whole pages. A page goes through two sinks in
 * turn, a summary and then the writer built from it, and the result is searched as plain text, so
 * the checks depend on the exact spelling and order of the elements.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "kitsview/part_svg.h"
#include "kitsview/svg_text.h"
#include "kitsview/svg_writer.h"

namespace {

// A value that rounds to zero must lose its sign, so -0.04 gives "0" and not "-0", and a whole
// number is written without ".0".
TEST(SvgText, NumbersInTenths) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.0, "0"},        {-1e-13, "0"}, {-0.04, "0"},  {12.34, "12.3"},
                 {-12.36, "-12.4"}, {40.0, "40"},  {-0.5, "-0.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(SvgTenths(c.value), c.text) << c.value;
}

TEST(SvgText, EightBitNamesBecomeAsciiXml) {
    EXPECT_EQ(SvgEscape("R<1>&\"2\""), "R&lt;1&gt;&amp;&quot;2&quot;");
    EXPECT_EQ(SvgEscape("\xE9\x80\x81\xFF"), "&#233;&#8364;?&#255;");
    // The length is given because the text holds a NUL, which would otherwise end it after the
    // first letter. Control characters, the tab included, become question marks.
    EXPECT_EQ(SvgEscape(std::string("a\0b\tc\x7F", 6)), "a?b?c?");
}

// File names on Linux are UTF-8 when they are valid UTF-8, else 8-bit text.
TEST(SvgText, Utf8TextBecomesAsciiXml) {
    // In valid UTF-8 a character becomes one reference: C3 B6 is 3 * 64 + 54 = 246. In invalid
    // text each byte above ASCII becomes its own question mark. Literals are split before an "e"
    // because a \x escape would take it as another hex digit.
    const struct {
        std::string text;
        bool utf8;
        const char* xml;
    } cases[] = {
        {"Gr\xC3\xB6\xC3\x9F"
         "e.ddf",
         true, "Gr&#246;&#223;e.ddf"},
        {"\xF0\x9F\x98\x80", true, "&#128512;"},
        {"Gr\xF6\xDF"
         "e",
         false, "Gr??e"},
        {"\xC0\xAF", false, "??"},      // an overlong "/"
        {"\xED\xA0\x80", false, "???"}, // a surrogate
        {"\xE2\x82", false, "??"},      // cut short
        {"a\xC2\x85"
         "b",
         true, "a?b"}, // a control character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.xml;
        EXPECT_EQ(XmlText(c.text), c.xml);
    }
    EXPECT_EQ(CodePageToUtf8("Gr\xF6\x80"), "Gr\xC3\xB6\xE2\x82\xAC");
    // Counts characters, not bytes: the two letters of two bytes each make this 7 bytes but 5
    // characters.
    EXPECT_EQ(Utf8Length("Gr\xC3\xB6\xC3\x9F"
                         "e"),
              5u);
}

PartDrawing OneShape(const Arc& arc) {
    PartDrawing part;
    part.name = "P";
    part.strokes = {{{0, 0}, {10, 0}}};
    part.pads = {Pad{{5, -5}}};
    part.arcs = {arc};
    return part;
}

// Cuts out what stands between the stroke and the pad, which is where the arcs are written. The
// pad is searched for with its position and radius, since a full arc is a circle element too.
std::string ArcOf(const Arc& arc) {
    const std::string svg = PartElements(OneShape(arc), PageKind::Board, 1);
    const std::string stroke = "<polyline points=\"0,0 10,0\"/>\n";
    const std::size_t polyline = svg.find(stroke);
    const std::size_t pads = svg.find("<circle cx=\"5\" cy=\"5\" r=\"24\"", polyline);
    EXPECT_NE(polyline, std::string::npos) << svg;
    EXPECT_NE(pads, std::string::npos) << svg;
    return svg.substr(polyline + stroke.size(), pads - polyline - stroke.size());
}

// Design y grows upwards, SVG y downwards: a counter-clockwise arc of the
// design stays counter-clockwise on the screen.
TEST(SvgWriter, ArcsKeepTheirTurn) {
    // Angles are in 64ths of a degree. In the third case the start at 45 degrees is 10 + 35.36 =
    // 45.4 across and 20 + 35.36 = 55.4 up, written as -55.4. Its sweep of 270 degrees is over
    // half a turn, so the large-arc flag is 1. The flag after it is 0 for counter-clockwise and 1
    // for clockwise. A negative radius starts on the opposite side, a sweep beyond a full turn
    // gives a circle, and a zero radius or sweep gives nothing.
    const struct {
        Arc arc;
        const char* svg;
    } cases[] = {
        {{{0, 0}, 100, 0, 90 * 64}, "<path d=\"M 100 0 A 100 100 0 0 0 0 -100\"/>\n"},
        {{{0, 0}, 100, 0, -90 * 64}, "<path d=\"M 100 0 A 100 100 0 0 1 0 100\"/>\n"},
        {{{10, 20}, 50, 45 * 64, 270 * 64}, "<path d=\"M 45.4 -55.4 A 50 50 0 1 0 45.4 15.4\"/>\n"},
        {{{0, 0}, -100, 0, 90 * 64}, "<path d=\"M -100 0 A 100 100 0 0 0 0 100\"/>\n"},
        {{{7, 8}, 30, 100, 400 * 64}, "<circle cx=\"7\" cy=\"-8\" r=\"30\"/>\n"},
        {{{0, 0}, 0, 0, 90 * 64}, ""},
        {{{0, 0}, 10, 0, 0}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArcOf(c.arc), c.svg);
}

// The page as a reader hands it over, drawn by the writer.
std::string Draw(const PageFrame& frame, const std::vector<PartDrawing>& parts,
                 const std::vector<Placement>& placements, const std::string& caption) {
    PageSummary summary;
    // Shared by both passes so that the summary and the writer see the same page in the same
    // order: frame, parts, then the placements that refer to parts by index.
    const auto hand_over = [&](PageSink& sink) {
        sink.Frame(frame);
        for (const PartDrawing& part : parts)
            sink.Part(part);
        for (const Placement& placement : placements)
            sink.Place(placement);
    };
    hand_over(summary);
    std::ostringstream svg;
    SvgPictureWriter writer(svg, summary, caption);
    hand_over(writer);
    writer.Finish();
    return svg.str();
}

PageFrame Frame(int32_t half_width, int32_t half_height) {
    PageFrame frame;
    frame.SetCorners({-half_width, -half_height}, {half_width, half_height});
    return frame;
}

// Each part is drawn once and used at every placement, with its own name.
TEST(SvgWriter, PartsAreDrawnOnceAndUsedAtEachPlacement) {
    const std::string svg =
        Draw(Frame(1000, 1000), {OneShape({}), OneShape({})},
             {Placement{1, {100, 200}, {0, -50}, 20}, Placement{1, {-300, 0}, {0, -50}, 20},
              Placement{0, {0, 0}, {0, 0}, 1}},
             "a <caption>");
    EXPECT_NE(svg.find("<title>a &lt;caption&gt;</title>"), std::string::npos);
    EXPECT_NE(svg.find("<defs>\n<symbol id=\"p0\" overflow=\"visible\">\n<polyline"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("</symbol>\n<symbol id=\"p1\""), std::string::npos) << svg;
    // The label's offset is added in design coordinates before y is flipped: 200 - 50 = 150
    // becomes -150, while the part itself sits at -200.
    EXPECT_NE(svg.find("<use xlink:href=\"#p1\" x=\"100\" y=\"-200\"/>\n<text x=\"100\" "
                       "y=\"-150\" font-size=\"20\" text-anchor=\"middle\" fill=\"#1a4f9c\" "
                       "stroke=\"none\">P</text>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<use xlink:href=\"#p1\" x=\"-300\" y=\"0\"/>"), std::string::npos);
    EXPECT_NE(svg.find("<use xlink:href=\"#p0\" x=\"0\" y=\"0\"/>"), std::string::npos);
    std::size_t polylines = 0;
    for (std::size_t at = svg.find("<polyline"); at != std::string::npos;
         at = svg.find("<polyline", at + 1))
        ++polylines;
    // Three placements but two parts: a third polyline would mean that a part was drawn again
    // where it is used.
    EXPECT_EQ(polylines, 2u) << svg;
    EXPECT_EQ(svg.substr(svg.size() - 12), "</g>\n</svg>\n") << svg;
}

// Finds the first match only. The leading space keeps "width" from matching inside "stroke-width",
// and the 3 skips that space, the equals sign and the quote. A missing attribute gives -1, which
// is below the least size in the table.
double Attribute(const std::string& svg, const std::string& name) {
    const std::size_t at = svg.find(" " + name + "=\"");
    return at == std::string::npos ? -1 : std::stod(svg.substr(at + name.size() + 3));
}

// Degenerate pages still give pictures of sane size and shape whose caption
// is 16 pixels high and fits.
TEST(SvgWriter, PicturesKeepSaneProportions) {
    const std::string long_caption(300, 'x');
    const struct {
        PageFrame frame;
        std::string caption;
        double least_wide, most_wide, least_high, most_high;
    } cases[] = {
        {Frame(1, 1), "tiny", 1200, 1200, 1200, 1240},
        {Frame(0, 0), "nothing", 1200, 1200, 1200, 1240},
        {Frame(1, 30000), "tall", 300, 300, 1200, 1240},
        {Frame(30000, 1), "flat", 1200, 1200, 150, 190},
        {Frame(48186, 34738), "largest", 1200, 1200, 880, 940},
        {Frame(1, 1), long_caption, 300 * 0.6 * 16, 300 * 0.6 * 16 + 100, 1200, 1240},
    };
    for (const auto& c : cases) {
        const std::string svg = Draw(c.frame, {}, {}, c.caption);
        const double wide = Attribute(svg, "width"), high = Attribute(svg, "height");
        EXPECT_GE(wide, c.least_wide) << c.caption << ": " << svg;
        EXPECT_LE(wide, c.most_wide) << c.caption;
        EXPECT_GE(high, c.least_high) << c.caption;
        EXPECT_LE(high, c.most_high) << c.caption;
        const std::size_t view_box = svg.find("viewBox=\"");
        std::istringstream box(svg.substr(view_box + 9));
        double left = 0, top = 0, width = 0, height = 0;
        box >> left >> top >> width >> height;
        // These pages have no placements and so no labels, which makes the first text element the
        // caption.
        const std::string caption = svg.substr(svg.find("<text"));
        const double scale = std::stod(caption.substr(caption.find("scale(") + 6));
        // Font size times scale is the height in viewBox units, and wide / width is the number of
        // pixels per unit.
        EXPECT_NEAR(Attribute(caption, "font-size") * scale * wide / width, 16, 0.5) << c.caption;
    }
}

} // namespace
