/*
 * Pins the exact text of a sheet's fixed parts: the header with its frame, a placement, the
 * closing, and the symbol name taken from a 13-byte field. The functions are called directly on
 * plain values, so no library or output file takes part. Expectations cover the bytes as written,
 * CRLF line ends included.
 */
#include <gtest/gtest.h>

#include "schematic/sheet_format.h"

namespace {

// The frame is the half extents widened by two grid steps: with grid 50, 2900 + 2 * 50 gives 3000
// and 2050 + 100 gives 2150, negated for the opposite corner.
TEST(SheetHeader, FramesThePageTwoGridsOutside) {
    struct {
        const char* library_arg;
        int32_t half_width, half_height;
        const char* frame;
    } cases[] = {
        {"QLLIB\\DEMO", 2900, 2050, "-3000, -2150, 3000, 2150, 50;"}, // the page without /P
        {"DEMO", 749, 539, "-849, -639, 849, 639, 50;"},              // the smallest page found
        {"DEMO", 48186, 34738, "-48286, -34838, 48286, 34838, 50;"},  // the largest
        {"A%D.LIB", 0, 0, "-100, -100, 100, 100, 50;"},               // copied, not a format
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SheetHeaderText(c.library_arg, c.half_width, c.half_height, 50),
                  std::string("*P CAP\r\n1 50 00000000\r\n") + c.frame + "\r\n*R " + c.library_arg +
                      "\r\n")
            << c.half_width << " x " << c.half_height;
    }
}

TEST(SymbolName, EndsAtTheFirstNulOrTakesAllThirteenBytes) {
    // No byte is left for a NUL here, so the length must come from the array's size.
    const char full[13] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M'};
    const char short_name[13] = "R%1";
    const char empty[13] = {};
    const char inner_nul[13] = {'A', 'B', 0, 'C'};
    EXPECT_EQ(SymbolName(full), "ABCDEFGHIJKLM");
    EXPECT_EQ(SymbolName(short_name), "R%1");
    EXPECT_EQ(SymbolName(empty), "");
    EXPECT_EQ(SymbolName(inner_nul), "AB");
}

TEST(Placement, IsACLineAndASemicolonLine) {
    std::string text;
    AppendPlacement(text, -1998, -1578, "ABCDEFGHIJKLM");
    EXPECT_EQ(text, "*C -1998 -1578 0 ABCDEFGHIJKLM\r\n;\r\n");
    // The second call must append and leave the first placement standing.
    AppendPlacement(text, 40000, 0, "X");
    EXPECT_EQ(text, "*C -1998 -1578 0 ABCDEFGHIJKLM\r\n;\r\n*C 40000 0 0 X\r\n;\r\n");
}

TEST(Closing, IsEmptyLineSemicolonEmptyLineAndStars) {
    EXPECT_STREQ(kSheetClosing, "\r\n;\r\n\r\n**\r\n");
}

} // namespace
