/*
 * Runs a table of texts through the three number parsers and checks the value and both flags of
 * each. Every row names its parser by a Kind; Parse turns that into the call and PrintTo into
 * readable text for a failure report.
 */
#include "support/number_parse.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

enum Kind { kDec16, kHex16, kOct16, kDec32, kHex32 };

struct NumberCase {
    const char* text;
    Kind kind;
    long value;
    // The flags are independent: "" has no digits yet is complete, while "- 5" has no digits and
    // is incomplete.
    bool no_digits;
    bool complete;
};

long Parse(const NumberCase& c, NumberParseFlags& flags) {
    switch (c.kind) {
    case kDec16:
        return ParseNumber16(c.text, 10, &flags);
    case kHex16:
        return ParseNumber16(c.text, 16, &flags);
    case kOct16:
        return ParseNumber16(c.text, 8, &flags);
    case kDec32:
        return ParseNumber32(c.text, &flags);
    case kHex32:
        return ParseHex32(c.text, &flags);
    }
    return 0;
}

void PrintTo(const NumberCase& c, std::ostream* out) {
    // Indexed by Kind, so the order must follow the enum.
    static const char* const kKindNames[] = {"dec16", "hex16", "oct16", "dec32", "hex32"};
    *out << testing::PrintToString(std::string(c.text)) << " as " << kKindNames[c.kind];
}

class NumberParse : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberParse, ReadsValueAndFlags) {
    const NumberCase& c = GetParam();
    NumberParseFlags flags{!c.no_digits, !c.complete}; // stale flags must not survive
    EXPECT_EQ(Parse(c, flags), c.value) << c.text;
    EXPECT_EQ(flags.no_digits, c.no_digits) << c.text;
    EXPECT_EQ(flags.complete, c.complete) << c.text;
}

// Values wrap to the signed width of the parser: 70000 - 65536 = 4464, ffff in 16 bits is -1, and
// 4294967297 - 4294967296 = 1. The lowest 32-bit value is written as -2147483647L - 1 because
// 2147483648 does not fit a 32-bit long.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberParse,
    testing::Values(
        NumberCase{"123", kDec16, 123, false, true}, NumberCase{" \t-5", kDec16, -5, false, true},
        NumberCase{"+7 \t", kDec16, 7, false, true}, NumberCase{"", kDec16, 0, true, true},
        NumberCase{"  ", kDec16, 0, true, true}, NumberCase{"1A", kDec16, 1, false, false},
        NumberCase{"- 5", kDec16, 0, true, false}, NumberCase{"12 x", kDec16, 12, false, false},
        NumberCase{"70000", kDec16, 4464, false, true},
        NumberCase{"-32768", kDec16, -32768, false, true},
        NumberCase{"1A", kHex16, 26, false, true}, NumberCase{"0x1a", kHex16, 26, false, true},
        NumberCase{"0XfF", kHex16, 255, false, true}, NumberCase{"ffff", kHex16, -1, false, true},
        NumberCase{"-1", kHex16, 0, true, false}, NumberCase{"g", kHex16, 0, true, false},
        NumberCase{"17", kOct16, 15, false, true}, NumberCase{"18", kOct16, 1, false, false},
        NumberCase{"100000", kDec32, 100000, false, true},
        NumberCase{"-2147483648", kDec32, -2147483647L - 1, false, true},
        NumberCase{"4294967297", kDec32, 1, false, true},
        NumberCase{"54000x", kDec32, 54000, false, false},
        NumberCase{"0x7fffFFFF", kHex32, 2147483647L, false, true},
        NumberCase{"ffffffff", kHex32, -1, false, true}));

} // namespace
