/*
 * Feeds single lines of shape text to the outline, pad and arc readers and compares what they
 * extract. The tables pin down the leniency: blanks, signs, missing fields, text that is no number
 * and values beyond 16 bits all have a fixed reading, which differs between the three readers.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "kitsview/shape_text.h"

namespace {

std::string Text(const std::vector<Point>& points) {
    std::string text;
    for (const Point& p : points)
        text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return text;
}

// Shape texts come unchanged from libraries; they read as the board editor
// reads them, so that the picture matches the extents kitsplay placed by.
TEST(ShapeText, OutlineLines) {
    const struct {
        // A view and not a C string, because the last case holds a NUL that must end the reading.
        // Numbers wrap to 16 bits: 70000 - 65536 = 4464 and -32769 + 65536 = 32767. A missing y
        // counts as 0.
        std::string_view line;
        const char* points;
    } cases[] = {
        {"0,0,100,50;", "(0,0)(100,50)"},
        {"-200,-200,200,-200,200,200,", "(-200,-200)(200,-200)(200,200)"},
        {";", ""},
        {"", ""},
        {" -5 , +7 ,", "(-5,7)"},
        {"5", "(5,0)"},
        {"1,2;3,4", "(1,2)"},
        {"abc,,", "(0,0)"},
        {"70000,-32769,", "(4464,32767)"},
        {std::string_view("1,2,\0003,4,", 10), "(1,2)"},
    };
    for (const auto& c : cases) {
        std::vector<Point> points;
        ReadOutlineLine(c.line, points);
        EXPECT_EQ(Text(points), c.points) << c.line;
    }
}

TEST(ShapeText, PadLines) {
    const struct {
        const char* line;
        bool pad;
        int32_t x, y;
    } cases[] = {
        {"0,1,ffffffff,-200,300,1,", true, -200, 300},
        {" 1 , 0", false, 0, 0},
        {"1,0", true, 0, 0},
        {"1,0,0xFF,12,", true, 12, 0},
        {"1,0,zz,12,34,", true, 0, 0},
        {"7,", false, 0, 0},
        {";", false, 0, 0},
        {"0,1,ffffffff,-80,0,2;", true, -80, 0},
    };
    for (const auto& c : cases) {
        // Starts at a position no case expects, so a pad line without coordinates passes only if
        // the reader itself sets 0,0.
        Pad pad{{99, 99}};
        EXPECT_EQ(ReadPadLine(c.line, pad), c.pad) << c.line;
        if (c.pad) {
            EXPECT_EQ(pad.at.x, c.x) << c.line;
            EXPECT_EQ(pad.at.y, c.y) << c.line;
        }
    }
}

TEST(ShapeText, ArcLines) {
    Arc arc;
    ASSERT_TRUE(ReadArcLine("0,200,40,11520,11520", arc));
    EXPECT_EQ(arc.centre.y, 200);
    EXPECT_EQ(arc.radius, 40);
    EXPECT_EQ(arc.start, 11520);
    EXPECT_EQ(arc.sweep, 11520);
    ASSERT_TRUE(ReadArcLine("1,2,3,4,-5;", arc));
    EXPECT_EQ(arc.sweep, -5);
    // Four numbers are refused even with a comma after them: unlike an outline's missing y, a
    // missing sweep is not taken as 0.
    EXPECT_FALSE(ReadArcLine("0,0,100,0;", arc));
    EXPECT_FALSE(ReadArcLine("0,0,100,0,", arc));
    EXPECT_FALSE(ReadArcLine(";", arc));
}

} // namespace
