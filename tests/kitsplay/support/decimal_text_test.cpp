#include "support/decimal_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(DecimalText, WritesEveryNumberAsPercentDDoes) {
    // Every length of number, both signs, the ends of the range, and the
    // steps from one digit pair to the next.
    const int32_t numbers[] = {0,
                               1,
                               9,
                               10,
                               99,
                               100,
                               101,
                               999,
                               1000,
                               9999,
                               10000,
                               32767,
                               -32768,
                               65535,
                               99999,
                               100000,
                               1234567,
                               9999999,
                               10000000,
                               123456789,
                               999999999,
                               1000000000,
                               2147483647,
                               -1,
                               -9,
                               -10,
                               -99,
                               -100,
                               -1000000,
                               -2147483647,
                               -2147483647 - 1};
    for (const int32_t number : numbers) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%d", number);
        std::string text = "x";
        AppendNumbers(text, {number}, ",");
        EXPECT_EQ(text, std::string("x") + expected);
    }
}

TEST(DecimalText, PutsTheSeparatorBetweenTheNumbers) {
    std::string text;
    AppendNumbers(text, {-2147483647 - 1, 0, 7, -32768}, ", ");
    EXPECT_EQ(text, "-2147483648, 0, 7, -32768");
    char buffer[NumbersRoom(3, ",")];
    char* const end = WriteNumbers(buffer, {2147483647, -2147483647 - 1, 2147483647}, ",");
    EXPECT_EQ(std::string(buffer, end), "2147483647,-2147483648,2147483647");
}

} // namespace
