#include "support/decimal_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

TEST(DecimalText, WritesEveryNumberAsPercentDDoes) {
    // The ends of the range and of the 16-bit words, both sides of every
    // step to one more digit, in both signs, and every short number, which
    // comes from a table.
    std::vector<int32_t> numbers = {0,     2147483647,  -2147483647 - 1, 32767,     -32768,
                                    65535, -2147483647, 1234567,         -123456789};
    for (int32_t power = 1; power <= 1000000000 / 10; power *= 10)
        for (const int32_t number : {power, 10 * power - 1, 10 * power})
            numbers.insert(numbers.end(), {number, -number});
    for (int32_t number = -1100; number <= 1100; ++number)
        numbers.push_back(number);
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
    char* const end = WriteNumbers(buffer, ',', 2147483647, -2147483647 - 1, 2147483647);
    EXPECT_EQ(std::string(buffer, end), "2147483647,-2147483648,2147483647");
}

} // namespace
