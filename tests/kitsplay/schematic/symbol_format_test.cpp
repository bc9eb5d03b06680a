/*
 * Checks the text FormatSymbolBlock makes of a symbol record and how it hands that text to a
 * callback in pieces. The parameterised cases at the end pair small records with their exact
 * blocks, and each must arrive as a single piece. The other tests use texts too long for one piece
 * and look at the piece sizes, the joined text and the stop when the callback returns false.
 * Pieces collects what the callback receives and checks the returned flag on each call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "schematic/symbol_format.h"

namespace {

struct BlockCase {
    // It is also handed to gtest as the test's name, so it may hold only letters, digits and
    // underscores and must differ from case to case.
    const char* what; // the case's name
    SymbolRecord record;
    const char* block;
};

// The case's name is the test's name: the record's make-up is shown.
void PrintTo(const BlockCase& c, std::ostream* out) {
    // gtest finds PrintTo through the namespace of its argument, so it has to stay in the same
    // namespace as BlockCase.
    const SymbolRecord& r = c.record;
    *out << r.x_extent << " by " << r.y_extent << ", " << r.points.size() << " points, "
         << r.four_values.size() << " four-value, " << r.eight_values.size() << " eight-value, "
         << r.attributes.size() << " attributes";
}

// The pieces the block is handed over in.
std::vector<std::string> Pieces(const SymbolRecord& record, size_t accepted = SIZE_MAX) {
    std::vector<std::string> pieces;
    const bool done = FormatSymbolBlock("SYM", record, [&](std::string_view piece) {
        pieces.emplace_back(piece);
        // The refused piece is stored too: with accepted = 1 the second piece makes 2 <= 1 false,
        // and two pieces are collected.
        return pieces.size() <= accepted;
    });
    // The formatter must return true exactly when no piece was refused.
    EXPECT_EQ(done, pieces.size() <= accepted);
    return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces)
        text += piece;
    return text;
}

class SymbolBlock : public testing::TestWithParam<BlockCase> {};

TEST_P(SymbolBlock, IsWrittenLineByLine) {
    const std::vector<std::string> pieces = Pieces(GetParam().record);
    EXPECT_EQ(pieces.size(), 1u);
    EXPECT_EQ(Joined(pieces), GetParam().block);
}

// The first seven numbers appear in the block as "1 -2 3 -4 5 6 255"; the two zeros after them do
// not appear there.
AttributeRecord Attribute(std::string name, std::string value) {
    return {{1, -2, 3, -4, 5}, 6, 255, 0, 0, std::move(name), std::move(value)};
}

// A record of many elements, as a damaged library's counts make, and its block.
struct LargeRecord {
    SymbolRecord record{0, 0, {}, {}, {}, {}};
    std::string block = "*SSYM\r\n0 0\r\n";

    LargeRecord() {
        record.points.assign(20000, {-1, -1});
        // In the block the two bytes come before the two words, so this element reads
        // 255,255,-1,-1.
        record.four_values.assign(20000, {-1, -1, 255, 255});
        record.attributes.assign(20000, Attribute("REF", "R?"));
        // The points share one line: 5 characters for the first and 6 for each of the other 19999
        // make 119999.
        for (size_t i = 0; i < 20000; ++i)
            block += i == 0 ? "-1,-1" : ",-1,-1";
        block += ";\r\n";
        // Each element has a line ending in a comma, except the last, whose semicolon closes the
        // list.
        for (size_t i = 0; i < 20000; ++i)
            block += i + 1 < 20000 ? "255,255,-1,-1,\r\n" : "255,255,-1,-1;\r\n";
        // The record has no eight-value elements, and an empty list still leaves its semicolon
        // line.
        block += ";\r\n";
        for (size_t i = 0; i < 20000; ++i)
            block += "1 -2 3 -4 5 6 255 REF=R?\r\n";
        block += ";\r\n";
    }
};

TEST(SymbolBlockPieces, AreFullPiecesUpToTheLastOne) {
    const LargeRecord large;
    const std::vector<std::string> pieces = Pieces(large.record);
    EXPECT_EQ(Joined(pieces), large.block);
    ASSERT_GT(pieces.size(), 2u);
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        EXPECT_GE(pieces[i].size(), kSymbolPieceSize) << i;
        // A piece may run past kSymbolPieceSize by the end of the element that filled it. The
        // elements here are short, an attribute line being 26 bytes, so 64 is ample.
        EXPECT_LT(pieces[i].size(), kSymbolPieceSize + 64) << i;
    }
    EXPECT_LE(pieces.back().size(), kSymbolPieceSize);
}

TEST(SymbolBlockPieces, HoldTextsLongerThanAPiece) {
    // Texts this long come from no library, but the block stays whole.
    const std::string name(3 * kSymbolPieceSize, 'n');
    // The long text stands once as a name and once as a value, each three times the piece size.
    const SymbolRecord record{0, 0, {}, {}, {}, {Attribute(name, "v"), Attribute("R", name)}};
    EXPECT_EQ(Joined(Pieces(record)), "*SSYM\r\n0 0\r\n;\r\n;\r\n;\r\n1 -2 3 -4 5 6 255 " + name +
                                          "=v\r\n1 -2 3 -4 5 6 255 R=" + name + "\r\n;\r\n");
}

TEST(SymbolBlockPieces, StopAtTheFirstPieceNotTaken) {
    const LargeRecord large;
    for (const size_t accepted : {size_t{0}, size_t{1}, size_t{3}}) {
        const std::vector<std::string> pieces = Pieces(large.record, accepted);
        // One more than accepted, because the refused piece is collected as well; nothing may
        // follow it.
        EXPECT_EQ(pieces.size(), accepted + 1);
        // What was handed over before the stop must be the beginning of the whole block.
        EXPECT_EQ(large.block.compare(0, Joined(pieces).size(), Joined(pieces)), 0) << accepted;
    }
}

// A record without attributes has an empty line before the final semicolon; with attributes, their
// lines stand there instead.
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
