#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "board/int_trig.h"
#include "board/shape_lines.h"

namespace {

struct Box {
    bool has_points;
    int16_t xmin, ymin, xmax, ymax;
};

constexpr Box kNoPoints{false, 0, 0, 0, 0};

// Without points only the flag is compared, since the coordinates then carry no meaning.
void ExpectBox(const ShapeExtent& extent, const Box& box, const char* line) {
    EXPECT_EQ(extent.has_points, box.has_points) << line;
    if (!box.has_points) return;
    EXPECT_EQ(extent.xmin, box.xmin) << line;
    EXPECT_EQ(extent.ymin, box.ymin) << line;
    EXPECT_EQ(extent.xmax, box.xmax) << line;
    EXPECT_EQ(extent.ymax, box.ymax) << line;
}

// Results are scaled by 10000, so the sine of 30 degrees is 5000. Angles outside one turn wrap:
// -450 + 720 = 270 gives -10000, and 1035 - 720 = 315 gives -7071.
TEST(IntTrig, TableValuesAndQuadrants) {
    struct Case {
        int16_t degrees;
        int16_t sine, cosine;
    } cases[] = {
        {0, 0, 10000},       {1, 175, 9998},   {30, 5000, 8660},    {90, 10000, 0},
        {135, 7071, -7071},  {180, 0, -10000}, {210, -5000, -8660}, {270, -10000, 0},
        {359, -175, 9998},   {360, 0, 10000},  {-30, -5000, 8660},  {-450, -10000, 0},
        {1035, -7071, 7071},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntSin(c.degrees), c.sine) << c.degrees;
        EXPECT_EQ(IntCos(c.degrees), c.cosine) << c.degrees;
    }
}

struct LineCase {
    const char* line;
    Box box;
};

TEST(ShapeLines, OutlinePairs) {
    const LineCase cases[] = {
        {"0,0,100,50;\r\n", {true, 0, 0, 100, 50}},
        {";\r\n", kNoPoints},
        {"-10,20,30,-40,\r\n", {true, -10, -40, 30, 20}},
        {" 5 , +7 ,\n", {true, 5, 7, 5, 7}},
        {"1,2;3,4,\r\n", {true, 1, 2, 1, 2}},                      // nothing after the ";"
        {"1,2,3;\r\n", {true, 1, 2, 1, 2}},                        // x closed by ";" is no point
        {"8,\r\n", {true, 8, 0, 8, 0}},                            // empty y token is 0
        {",9,\r\n", {true, 0, 9, 0, 9}},                           // empty x token is 0
        {"40000,-40000;\n", {true, -25536, 25536, -25536, 25536}}, // 16-bit
        {"12\r\n", {true, 12, 0, 12, 0}},                          // x runs to the end
        {"1,2\r;\n", {true, 1, 2, 1, 2}},                          // ";" after the line end
        {"3 \r,4;\n", {true, 3, 4, 3, 4}},                         // an x runs past it
    };
    for (const LineCase& c : cases) {
        ShapeExtent extent;
        const char* stop = ScanOutlineLine(c.line, extent);
        ExpectBox(extent, c.box, c.line);
        // The outline's end is looked for from there on.
        EXPECT_EQ(std::strchr(c.line, ';'), std::strchr(stop, ';')) << c.line;
    }
}

TEST(ShapeLines, PadLines) {
    struct PadCase {
        const char* line;
        bool pad;
        Box box;
    } cases[] = {
        {"0,1,ffffffff,-200,300,1,\r\n", true, {true, -200, 300, -200, 300}},
        {"0,1,0xFF, 7, -8,A1,\r\n", true, {true, 7, -8, 7, -8}},
        {"0,\r\n", false, kNoPoints},
        {"0,1\r\n", true, {true, 0, 0, 0, 0}}, // x and y missing: 0
        {"0,1,zz,5,6,P,\r\n", true, {true, 0, 0, 0, 0}},
        {"0 ,1,ff,5,6,P,\r\n", false, kNoPoints}, // separator must follow at once
        {";\r\n", false, kNoPoints},
        {"3,4;\r\n", true, {true, 0, 0, 0, 0}},
        {"1,2,ff,3,4,P1;\r\n", true, {true, 3, 4, 3, 4}}, // the section's end after the fields
        {"1,2,ff,3, 4 ;\r\n", true, {true, 3, 4, 3, 4}},
    };
    for (const PadCase& c : cases) {
        ShapeExtent extent;
        const PadLine scanned = ScanPadLine(c.line, extent);
        EXPECT_EQ(scanned.pad, c.pad) << c.line;
        ExpectBox(extent, c.box, c.line);
        // The section's end is looked for from there on.
        EXPECT_EQ(std::strchr(c.line, ';'), std::strchr(scanned.scanned, ';')) << c.line;
    }
}

// Angles are in 64ths of a degree: 5760 / 64 = 90. The end is excluded; a sample at 90 would give
// x 0 and y 100.
TEST(ShapeLines, QuarterCircleSamplesEveryFifteenDegrees) {
    // 0, 15, ... 75 degrees: x from 100 down to 25, y from 0 up to 96.
    ShapeExtent extent;
    ScanArcLine("0,0,100,0,5760\r\n", extent);
    ExpectBox(extent, {true, 25, 0, 100, 96}, "quarter circle");
}

TEST(ShapeLines, ArcLinesWithoutSamples) {
    const char* lines[] = {
        "0,0,100,0,-5760\r\n", // negative sweep
        "0,0,100,0,63\r\n",    // below one degree
        "0,0,100,0;\r\n",      // four fields
        ";\r\n",
    };
    for (const char* line : lines) {
        ShapeExtent extent;
        const char* scanned = ScanArcLine(line, extent);
        EXPECT_FALSE(extent.has_points) << line;
        EXPECT_EQ(std::strchr(line, ';'), std::strchr(scanned, ';')) << line;
    }
}

TEST(ShapeLines, ArcAngleDivisionTruncatesTowardZero) {
    // Start -100/64 = -1 degree, sweep 1000/64 = 15 degrees: samples at -1
    // only, as -1 + 15 is the excluded end.
    ShapeExtent extent;
    // At -1 degree x moves by 1000 * 9998 / 10000, cut to 999, and y by -17.5, cut to -17.
    ScanArcLine("10,20,1000,-100,1000\n", extent);
    ExpectBox(extent, {true, 10 + 999, 20 - 17, 10 + 999, 20 - 17}, "one sample");
}

} // namespace
