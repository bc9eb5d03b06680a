#include "app/help_text.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpTextForDisplayTest, EveryLineEndBecomesCarriageReturnLineFeed) {
    EXPECT_EQ(HelpTextForDisplay("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(HelpTextForDisplay("\n\n"), "\r\n\r\n");
    EXPECT_EQ(HelpTextForDisplay("end\r"), "end\r\n");
    EXPECT_EQ(HelpTextForDisplay(""), "");
}

TEST(LongestLineColumnsTest, CountsTheCharactersOfTheLongestLine) {
    EXPECT_EQ(LongestLineColumns(""), 0u);
    EXPECT_EQ(LongestLineColumns("abc"), 3u);
    EXPECT_EQ(LongestLineColumns("ab\r\nabcd\r\nc"), 4u);
    EXPECT_EQ(LongestLineColumns("abcde\r\n"), 5u);
    EXPECT_EQ(LongestLineColumns("\r\n\r\nxy\r\n"), 2u);
}

} // namespace
