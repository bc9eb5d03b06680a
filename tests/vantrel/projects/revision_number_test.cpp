/*
 * Checks two functions on version numbers held as text: one adds one to the number, the other
 * strips what does not belong in it.
 */
#include "projects/revision_number.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using TextCase = std::pair<std::string, std::string>;

class IncrementVersionTest : public testing::TestWithParam<TextCase> {};

TEST_P(IncrementVersionTest, AddsOneWithCarry) {
    EXPECT_EQ(IncrementVersion(GetParam().first), GetParam().second);
}

// The carry runs from the right and passes over whatever is not a digit: in 1.99 both nines become
// 0 and the 1 becomes 2. When no digit is left to take it, a 1 goes in front, so rev9 gives 1rev0
// and abc gives 1abc.
INSTANTIATE_TEST_SUITE_P(Numbers, IncrementVersionTest,
                         testing::Values(TextCase{"1.00", "1.01"}, TextCase{"1.09", "1.10"},
                                         TextCase{"1.99", "2.00"}, TextCase{"9.99", "10.00"},
                                         TextCase{"", "1"}, TextCase{"abc", "1abc"},
                                         TextCase{"rev9", "1rev0"}, TextCase{"1.2b", "1.3b"},
                                         TextCase{"0", "1"}, TextCase{"..9", "1..0"}));

class CleanRevisionNumberTest : public testing::TestWithParam<TextCase> {};

TEST_P(CleanRevisionNumberTest, KeepsDigitsAndSinglePoints) {
    EXPECT_EQ(CleanRevisionNumber(GetParam().first), GetParam().second);
}

// A point is dropped when the last character kept is a point: in 1.a.2 the letter goes first,
// which makes the second point a repeat. A comma is no point, so "v 2,5" becomes 25.
INSTANTIATE_TEST_SUITE_P(Numbers, CleanRevisionNumberTest,
                         testing::Values(TextCase{"1..2.a3", "1.2.3"}, TextCase{"1.a.2", "1.2"},
                                         TextCase{"..1...", ".1."}, TextCase{"v 2,5", "25"},
                                         TextCase{"abc", ""}, TextCase{"", ""},
                                         TextCase{"1.00", "1.00"}));

} // namespace
