/*
 * Checks the SVG output at two levels: the helpers that format numbers and escape text, then whole
 * drawings from DrawSvg. The drawings share OneShape, a picture with one placed part, and ArcOf
 * cuts the arc's own text out of the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "svg_text.h"
#include "svg_writer.h"

namespace {

TEST(SvgText, NumbersInTenths) {
    // Values that round to zero lose their minus sign, and whole numbers get no ".0".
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
    // Bytes from 0x80 up are read as Windows-1252: 0x80 is the euro sign, 8364, while 0x81 has no
    // character there and becomes '?'.
    EXPECT_EQ(SvgEscape("\xE9\x80\x81\xFF"), "&#233;&#8364;?&#255;");
    EXPECT_EQ(SvgEscape(std::string("a\0b\tc\x7F", 6)), "a?b?c?");
}

Picture OneShape(const Arc& arc) {
    Picture picture;
    picture.frame_high = {1000, 1000};
    PartDrawing part;
    part.name = "P";
    part.strokes = {{{0, 0}, {10, 0}}};
    part.pads = {Pad{{5, -5}}};
    part.arcs = {arc};
    picture.parts.push_back(part);
    picture.placements.push_back(Placement{0, {100, 200}, {0, -50}, 20});
    return picture;
}

// Relies on the order strokes, arcs, pads within a part: whatever stands between the polyline and
// the pad circle is the arc, or "" when none is drawn.
std::string ArcOf(const Arc& arc) {
    const std::string svg = DrawSvg(OneShape(arc), "caption");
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
    // Angles count 64ths of a degree. In the third case the arc starts at 45 degrees, x = 10 +
    // 35.4 and y = 20 + 35.4, written as 45.4 and -55.4; its 270 degrees set the large-arc flag. A
    // sweep beyond a full turn gives a circle.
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

TEST(SvgWriter, PartsSitAtTheirPlacementWithTheirName) {
    const std::string svg = DrawSvg(OneShape({}), "a <caption>");
    EXPECT_NE(svg.find("<title>a &lt;caption&gt;</title>"), std::string::npos);
    // The placement (100, 200) and the name offset (0, -50) each have y negated, giving -200 here
    // and 50 in the text below.
    EXPECT_NE(svg.find("<g transform=\"translate(100 -200)\">"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<text x=\"0\" y=\"50\" font-size=\"20\" text-anchor=\"middle\" "
                       "fill=\"#1a4f9c\" stroke=\"none\">P</text>"),
              std::string::npos)
        << svg;
    EXPECT_EQ(svg.substr(svg.size() - 12), "</g>\n</svg>\n") << svg;
}

} // namespace
