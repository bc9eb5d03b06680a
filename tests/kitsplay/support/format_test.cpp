/*
 * Checks the printf-like formatter, whose rules differ from the standard ones: plain integers have
 * 16 bits, a width also cuts, a bar centers, and the pad character can be changed. Tables of
 * integer, long and text cases run through the Format helper, which also checks the returned
 * length. The remaining tests cover unknown conversions, floats, the pad character and the length
 * limit.
 */
#include "support/format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

template <typename... Args> std::string Format(const char* format, Args... args) {
    // The extra byte holds the terminating NUL.
    char out[kMessageMax + 1];
    size_t length = FormatInto(out, format, args...);
    // The returned length must leave out the NUL and agree with the text actually written.
    EXPECT_EQ(length, std::string(out).size());
    return std::string(out, length);
}

struct IntCase {
    const char* format;
    int value;
    const char* expected;
};

void PrintTo(const IntCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::string(c.format)) << " with " << c.value;
}

class FormatInt : public testing::TestWithParam<IntCase> {};

TEST_P(FormatInt, Converts) {
    const IntCase& c = GetParam();
    EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " with " << c.value;
}

// A minus sign counts toward the width, so -1234 in two places leaves -1. A plus sign is not
// counted when cutting, giving +12, but is counted when padding, so %+5d gives three blanks and
// +5. When centering leaves an odd number of blanks, the extra one goes to the right. Wrapping
// takes the value modulo 65536: 40000 - 65536 is -25536, and 70000 - 65536 is 4464.
INSTANTIATE_TEST_SUITE_P(Conversions, FormatInt,
                         testing::Values(IntCase{"%d", 1234, "1234"}, IntCase{"%d", -5, "-5"},
                                         IntCase{"%04d", 1999, "1999"}, IntCase{"%04d", 7, "0007"},
                                         IntCase{"%05d", -5, "-0005"},
                                         // A width is also a maximum: the result is cut first.
                                         IntCase{"%2d", 1234, "12"}, IntCase{"%2d", -1234, "-1"},
                                         IntCase{"%+2d", 1234, "+12"}, IntCase{"%+d", 5, "+5"},
                                         IntCase{"%+d", -5, "-5"}, IntCase{"% d", 5, " 5"},
                                         IntCase{"%+5d", 5, "   +5"}, IntCase{"%-5d", 42, "42   "},
                                         IntCase{"%|5d", 42, " 42  "},
                                         IntCase{"%|6d", 42, "  42  "},
                                         // 16-bit arguments wrap.
                                         IntCase{"%d", 40000, "-25536"}, IntCase{"%u", -1, "65535"},
                                         IntCase{"%u", 70000, "4464"}, IntCase{"%x", 255, "ff"},
                                         IntCase{"%o", 8, "10"}, IntCase{"%x", -1, "ffff"},
                                         // Letters may be upper case; the result is the same.
                                         IntCase{"%D", -12, "-12"}, IntCase{"%X", 255, "ff"},
                                         IntCase{"%U", 3, "3"}, IntCase{"%c", 'A', "A"},
                                         IntCase{"%C", 'z', "z"}, IntCase{"%3c", 'A', "  A"},
                                         IntCase{"%-3c|", 'A', "A  |"}, IntCase{"<%d>", 0, "<0>"}));

struct LongCase {
    const char* format;
    long value;
    const char* expected;
};

void PrintTo(const LongCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::string(c.format)) << " with " << c.value;
}

class FormatLong : public testing::TestWithParam<LongCase> {};

TEST_P(FormatLong, Converts) {
    const LongCase& c = GetParam();
    EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " with " << c.value;
}

// With the l modifier values keep 32 bits, so -1 prints as 4294967295 under %lu. The smallest
// value is written as a subtraction because 2147483648 does not fit a 32-bit long.
INSTANTIATE_TEST_SUITE_P(
    Conversions, FormatLong,
    testing::Values(LongCase{"%ld", 100000L, "100000"}, LongCase{"%ld", -70000L, "-70000"},
                    LongCase{"%ld", -2147483647L - 1, "-2147483648"},
                    LongCase{"%lu", -1L, "4294967295"}, LongCase{"%lx", 0x12345678L, "12345678"},
                    LongCase{"%LD", 54001L, "54001"}, LongCase{"%08ld", 54000L, "00054000"}));

struct TextCase {
    const char* format;
    const char* value;
    const char* expected;
};

// A std::string must not be built from a null pointer, so the null case gets its own text.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::string(c.format)) << " with "
         << (c.value ? testing::PrintToString(std::string(c.value)) : "null");
}

class FormatString : public testing::TestWithParam<TextCase> {};

TEST_P(FormatString, Converts) {
    const TextCase& c = GetParam();
    EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " with " << c.value;
}

// The precision cuts first and the width then pads: %5.2s turns abcdef into ab with three blanks
// before it. A width alone cuts as well, so %3s gives abc.
INSTANTIATE_TEST_SUITE_P(
    Conversions, FormatString,
    testing::Values(TextCase{"%s", "abc", "abc"}, TextCase{"%5s", "ab", "   ab"},
                    TextCase{"%-5s", "ab", "ab   "}, TextCase{"%|6s", "ab", "  ab  "},
                    TextCase{"%|5s", "ab", " ab  "}, TextCase{"%3s", "abcdef", "abc"},
                    TextCase{"%.2s", "abcdef", "ab"}, TextCase{"%5.2s", "abcdef", "   ab"},
                    TextCase{"%S!", "ab", "ab!"}, TextCase{"%+s", "ab", "ab"},
                    TextCase{"%s", "", ""}, TextCase{"[%s]", nullptr, "[(null)]"}));

TEST(Format, TextOutsideConversionsAndOddConversions) {
    EXPECT_EQ(Format("100%% sure"), "100% sure");
    // An unknown conversion is copied out whole, percent sign included.
    EXPECT_EQ(Format("%k and %Q"), "%k and %Q");
    EXPECT_EQ(Format("ends in %"), "ends in %");
    EXPECT_EQ(Format("\r\nline\r\n"), "\r\nline\r\n");
}

TEST(Format, FloatsNeedAConverterThatIsNotInstalled) {
    // The argument is still consumed, so later conversions stay in step.
    EXPECT_EQ(Format("%f|%d", 1.5, 7), "See StrFmtFlts()|7");
    EXPECT_EQ(Format("%E %G", 1.0, 2.0), "See StrFmtFlts() See StrFmtFlts()");
    // The width of 5 cuts the replacement text just as it cuts any other result.
    EXPECT_EQ(Format("%5g", 1.0), "See S");
}

TEST(Format, PadCharacterIsSetByPAndKept) {
    // %p takes the star from the format itself and uses no argument; the number then gets three
    // stars to fill five places.
    EXPECT_EQ(Format("%p*%05d", 42), "***42");
    // The pad character outlives the call, so these lines depend on their order: the star set
    // above is still in force here.
    EXPECT_EQ(Format("%05d|%5d", 42, 42), "***42|   42"); // kept, and only for the "0" flag
    // Puts the zero back, which later calls with the 0 flag rely on.
    EXPECT_EQ(Format("%p0%05d", 42), "00042");
    EXPECT_EQ(Format("%p"), ""); // no character follows: nothing changes
    EXPECT_EQ(Format("%03d", 1), "001");
}

TEST(Format, OutputStopsAt255Characters) {
    std::string long_text(300, 'a');
    std::string result = Format("%s!", long_text.c_str());
    // The text alone fills all 255 places, so the exclamation mark is lost too.
    EXPECT_EQ(result, std::string(255, 'a'));
    std::string format = std::string(254, 'b') + "%d";
    // Only one place is left after 254 letters, so the number is cut after its first digit.
    EXPECT_EQ(Format(format.c_str(), 1234), std::string(254, 'b') + "1");
}

} // namespace
