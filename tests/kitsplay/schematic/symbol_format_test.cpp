#include <gtest/gtest.h>

#include <ostream>

#include "schematic/symbol_format.h"

namespace {

struct BlockCase {
    const char* what; // the case's name
    SymbolRecord record;
    const char* block;
};

// The case's name is the test's name: the record's make-up is shown.
void PrintTo(const BlockCase& c, std::ostream* out) {
    const SymbolRecord& r = c.record;
    *out << r.x_extent << " by " << r.y_extent << ", " << r.points.size() << " points, "
         << r.four_values.size() << " four-value, " << r.eight_values.size() << " eight-value, "
         << r.attributes.size() << " attributes";
}

class SymbolBlock : public testing::TestWithParam<BlockCase> {};

TEST_P(SymbolBlock, IsWrittenLineByLine) {
    EXPECT_EQ(FormatSymbolBlock("SYM", GetParam().record), GetParam().block);
}

AttributeRecord Attribute(std::string name, std::string value) {
    return {{1, -2, 3, -4, 5}, 6, 255, 0, 0, std::move(name), std::move(value)};
}

INSTANTIATE_TEST_SUITE_P(
    Records, SymbolBlock,
    testing::Values(
        BlockCase{
            "NothingInIt", {0, 0, {}, {}, {}, {}}, "*SSYM\r\n0 0\r\n;\r\n;\r\n;\r\n\r\n;\r\n"},
        BlockCase{"PointsOnOneLineWordsSigned",
                  {200, -1, {{0, 25}, {-32768, 32767}, {7, -7}}, {}, {}, {}},
                  "*SSYM\r\n200 -1\r\n0,25,-32768,32767,7,-7;\r\n;\r\n;\r\n\r\n;\r\n"},
        BlockCase{"FourValuesBytesFirstAndUnsigned",
                  {0, 0, {}, {{10, -20, 1, 255}, {30, 40, 0, 128}}, {}, {}},
                  "*SSYM\r\n0 0\r\n;\r\n1,255,10,-20,\r\n0,128,30,40;\r\n;\r\n\r\n;\r\n"},
        BlockCase{"OneEightValueClosesItsOwnLine",
                  {0, 0, {}, {}, {{{-1, 2, -3, 4, -5}, {6, 255, 0}}}, {}},
                  "*SSYM\r\n0 0\r\n;\r\n;\r\n-1,2,-3,4,-5,6,255,0;\r\n\r\n;\r\n"},
        BlockCase{"AttributesOnePerLine",
                  {0, 0, {}, {}, {}, {Attribute("REF", "R?"), Attribute("VAL", "10%")}},
                  "*SSYM\r\n0 0\r\n;\r\n;\r\n;\r\n1 -2 3 -4 5 6 255 REF=R?\r\n"
                  "1 -2 3 -4 5 6 255 VAL=10%\r\n;\r\n"},
        BlockCase{"EmptyAttributeTexts",
                  {0, 0, {}, {}, {}, {Attribute("", "")}},
                  "*SSYM\r\n0 0\r\n;\r\n;\r\n;\r\n1 -2 3 -4 5 6 255 =\r\n;\r\n"}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.what); });

} // namespace
