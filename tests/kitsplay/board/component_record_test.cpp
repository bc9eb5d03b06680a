#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/board_outline.h"
#include "board/component_record.h"

namespace {

// The offset is set to 1 because 0 marks an unused slot of the table. The name must fit the
// entry's name field.
PartEntry Part(const char* name, int16_t xmin, int16_t ymin, int16_t xmax, int16_t ymax,
               int16_t pins) {
    PartEntry part{};
    part.offset = 1;
    std::strcpy(part.name, name);
    part.xmin = xmin;
    part.ymin = ymin;
    part.xmax = xmax;
    part.ymax = ymax;
    part.pin_count = pins;
    return part;
}

// The record alone.
std::string Record(const PartEntry& part, int32_t cx, int32_t cy, int16_t grid) {
    std::string record;
    AppendComponent(record, part, cx, cy, grid);
    return record;
}

// Returns the second line of the record without its line end; the record must have at least two
// lines.
std::string PositionLine(const std::string& record) {
    size_t start = record.find("\r\n") + 2;
    return record.substr(start, record.find("\r\n", start) - start);
}

TEST(ComponentRecord, PositionLine) {
    struct Case {
        PartEntry part;
        int32_t cx, cy;
        const char* line;
    } cases[] = {
        {Part("A", -300, -200, 300, 200, 0), -2900, -850,
         "-2520,-600,0,0,-430,0,71,100,100,0,-430,0,71,100,100"},
        // On the grid already: t is ymin - 180.
        {Part("B", 0, 0, 1500, 300, 0), -960, 1440,
         "-960,1440,0,750,-180,0,71,100,100,750,-180,0,71,100,100"},
        // Positive remainders move left and down; m truncates toward zero.
        {Part("C", -101, 10, 100, 50, 0), 250, 370,
         "240,360,0,0,-170,0,71,100,100,0,-170,0,71,100,100"},
        // t takes the remainder of py before py is snapped.
        {Part("D", -7, -5, 0, 0, 0), 0, 0, "0,0,0,-3,-180,0,71,100,100,-3,-180,0,71,100,100"},
        // The sum xmin + xmax wraps in 16 bits before it is halved.
        {Part("E", 20000, 0, 20000, 0, 0), 0, 0,
         "-19920,0,0,-12768,-180,0,71,100,100,-12768,-180,0,71,100,100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PositionLine(Record(c.part, c.cx, c.cy, 120)), c.line) << c.part.name;
    }
}

TEST(ComponentRecord, PadGroups) {
    const std::string group = "65535 ffffffff ";
    struct Case {
        int16_t pins;
        std::string pad_lines;
    } cases[] = {
        {-3, ""},
        {0, ""},
        {1, group + "\r\n"},
        {4, group + group + group + group + "\r\n"},
        {6, group + group + group + group + "\r\n" + group + group + "\r\n"},
        {8, group + group + group + group + "\r\n" + group + group + group + group + "\r\n"},
    };
    for (const Case& c : cases) {
        std::string record = Record(Part("U1", -300, -200, 300, 200, c.pins), -2900, -850, 120);
        EXPECT_EQ(record, "*C U1 / U1\r\n-2520,-600,0,0,-430,0,71,100,100,0,-430,0,71,100,100\r\n"
                          "0,0,0,0,0,-1,0\r\n" +
                              c.pad_lines + ";\r\n")
            << c.pins << " pads";
    }
}

TEST(ComponentRecord, LongestFieldsComeOutWhole) {
    // The longest name, the most pads and numbers of eleven characters: the
    // record is written in room set aside for it, and none may be cut or
    // left as NUL bytes.
    PartEntry part = Part("ABCDEFGHIJKL", -32768, -32768, 0, 32767, 32767);
    const std::string record = Record(part, -2147450000, -2147450000, 32767);
    const std::string pad_line = "65535 ffffffff 65535 ffffffff 65535 ffffffff 65535 ffffffff \r\n";
    const std::string head = "*C ABCDEFGHIJKL / ABCDEFGHIJKL\r\n";
    const std::string tail = "65535 ffffffff 65535 ffffffff 65535 ffffffff \r\n;\r\n";
    EXPECT_EQ(record.find('\0'), std::string::npos);
    EXPECT_EQ(record.compare(0, head.size(), head), 0);
    EXPECT_EQ(PositionLine(record),
              "-2147385345,-2147385345,0,-16384,-113805,0,71,100,100,-16384,-113805,0,71,100,100");
    const size_t pads = record.find("\r\n0,0,0,0,0,-1,0\r\n") + 18;
    ASSERT_EQ(record.size(), pads + 8191 * pad_line.size() + tail.size());
    for (size_t line = 0; line < 8191; ++line)
        ASSERT_EQ(record.compare(pads + line * pad_line.size(), pad_line.size(), pad_line), 0)
            << "pad line " << line;
    EXPECT_EQ(record.substr(record.size() - tail.size()), tail);
}

// The first x is one more than the right edge, 3781 against 3780, so the first and last points of
// the rectangle differ.
TEST(BoardOutline, RectangleAroundThePage) {
    struct Case {
        int32_t x, y;
        const char* line;
    } cases[] = {
        {-3780, -2362, "3781,2362,-3780,2362,-3780,-2362,3780,-2362,3780,2362;\r\n"},
        {-2900, -850, "2901,850,-2900,850,-2900,-850,2900,-850,2900,850;\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            FormatBoardOutline(c.x, c.y),
            std::string("*SBOARD\r\n240 -240 100 0 100 100\r\n0 0 0 0 0 100\r\n0.000000\r\n") +
                c.line + ";\r\n;\r\n;\r\n");
    }
}

} // namespace
