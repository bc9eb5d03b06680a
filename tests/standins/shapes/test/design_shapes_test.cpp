/*
 * Checks DesignShapes in two ways. Sample designs from disk are compared with texts that TextAfter
 * cuts from the same design by a search of its own. Small designs written out in a table, each
 * aimed at one rule about where a shape starts or ends, run through one parameterized test that
 * compares count, names and texts.
 */
#include "design_shapes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string DesignFile(const std::string& name) {
    // Binary mode keeps every "\r\n" as it stands; text mode on Windows would turn it into "\n"
    // and spoil the comparison by bytes.
    std::ifstream in(std::string(SHAPE_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name << " is missing";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the decompiler wrote between a shape's "*S" line and the next record,
// or the ";\r\n" that closes the design.
std::string TextAfter(const std::string& design, const std::string& name) {
    // The 4 is "*S" and "\r\n", two characters each: for TP the text starts 6 characters after the
    // start of its mark.
    const size_t start = design.find("*S" + name + "\r\n") + name.size() + 4;
    const size_t next = design.find("\n*", start);
    // The 1 added to `next` keeps the line feed that ends the shape's last line and leaves out the
    // "*" of the next record.
    const size_t end = next == std::string::npos ? design.size() - 3 : next + 1;
    return design.substr(start, end - start);
}

TEST(DesignShapesTest, TakesEveryShapeOfADecompiledDesignByteForByte) {
    for (const char* file : {"small_placed.ddf", "small_unplaced.ddf"}) {
        const std::string design = DesignFile(file);
        const auto shapes = DesignShapes(design);
        // Stops the test on a wrong count, as the loop below indexes the three names by shape.
        ASSERT_EQ(shapes.size(), 3u) << file;
        const char* names[] = {"R0805", "DIP8", "TP"};
        for (size_t i = 0; i < shapes.size(); ++i) {
            EXPECT_EQ(shapes[i].name, names[i]) << file;
            EXPECT_EQ(shapes[i].text, TextAfter(design, names[i])) << file << " " << names[i];
        }
    }
}

struct DesignCase {
    const char* what;
    std::string design;
    std::vector<NamedShape> expected;
};

void PrintTo(const DesignCase& c, std::ostream* out) {
    *out << c.what;
}

class DesignShapesCaseTest : public testing::TestWithParam<DesignCase> {};

TEST_P(DesignShapesCaseTest, FindsTheShapesAndWhereTheyEnd) {
    const auto shapes = DesignShapes(GetParam().design);
    ASSERT_EQ(shapes.size(), GetParam().expected.size()) << GetParam().what;
    for (size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(shapes[i].name, GetParam().expected[i].name) << GetParam().what;
        EXPECT_EQ(shapes[i].text, GetParam().expected[i].text) << GetParam().what;
    }
}

// Three lines, as many as ShapeText takes for a header without looking for ";".
const std::string kHead = "A\r\n0 0 0 0 0 100\r\n0.000000\r\n";
// After "0,0;" the line has 87 characters with its closing ";\r\n", so it is read as 79 and 8, and
// each piece holds a ";". The parentheses matter: braces would make a string of two characters.
const std::string kLongTail(80, 'x');

// A shape that runs out of text gets no closing ";\r\n"; only a piece with neither "=" nor ";" in
// the attribute section adds one. The row for the end of the text ends inside the header and so
// stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Designs, DesignShapesCaseTest,
    testing::Values(
        DesignCase{"header, board outline and component records are passed over",
                   "*P PCB\n*TP ffffffff\r\n*SBOARD\r\n" + kHead +
                       "1,1;\r\n;\r\n;\r\n;\r\n*SA\r\n" + kHead +
                       "0,0;\r\n0,1,ffffffff,0,0,1,\r\n;\r\n;\r\nV=1\r\n;\r\n*C A / A\r\n" +
                       "0,0\r\n;\r\n;\r\n",
                   {{"A", kHead + "0,0;\r\n0,1,ffffffff,0,0,1,\r\n;\r\n;\r\nV=1\r\n;\r\n"}}},
        DesignCase{"line feeds alone are kept",
                   "*SA\nA\nh\nh\n0,0;\n;\n;\n;\n",
                   {{"A", "A\nh\nh\n0,0;\n;\n;\n;\n"}}},
        DesignCase{
            "an attribute section cut short is closed, the next shape still found",
            "*SA\r\n" + kHead + "0,0;\r\n;\r\n;\r\n*SB\r\n" + kHead + ";\r\n;\r\n;\r\n;\r\n",
            {{"A", kHead + "0,0;\r\n;\r\n;\r\n;\r\n"}, {"B", kHead + ";\r\n;\r\n;\r\n;\r\n"}}},
        // Read whole, the line would end only the outline and take B's line
        // for a missing attribute section.
        DesignCase{"a long line is read in pieces, each piece's ';' ending a section",
                   "*SA\r\n" + kHead + "0,0;" + kLongTail + ";\r\n;\r\n;\r\n*SB\r\n",
                   {{"A", kHead + "0,0;" + kLongTail + ";\r\n;\r\n;\r\n"}, {"B", ""}}},
        DesignCase{"the end of the text ends a shape", "*SA\r\nA\r\n0 0", {{"A", "A\r\n0 0"}}},
        DesignCase{"no shapes", "*P PCB\r\n;\r\n", {}}));

} // namespace
