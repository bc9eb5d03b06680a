/*
 * Pins the line end conversion: LF, CR LF and lone CR each become exactly one CR LF.
 */
#include "app/help_text.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpTextForDisplayTest, EveryLineEndBecomesCarriageReturnLineFeed) {
    EXPECT_EQ(HelpTextForDisplay("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(HelpTextForDisplay("\n\n"), "\r\n\r\n");
    EXPECT_EQ(HelpTextForDisplay("end\r"), "end\r\n");
    EXPECT_EQ(HelpTextForDisplay(""), "");
}

} // namespace
