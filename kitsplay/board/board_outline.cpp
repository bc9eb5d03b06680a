#include "board/board_outline.h"

#include "support/decimal_text.h"

std::string FormatBoardOutline(int32_t x, int32_t y) {
    std::string outline = "*SBOARD\r\n240 -240 100 0 100 100\r\n0 0 0 0 0 100\r\n0.000000\r\n";
    // The first point lies one unit in +x from the last, closing the outline.
    AppendNumbers(outline, {-x + 1, -y, x, -y, x, y, -x, y, -x, -y}, ",");
    outline += ";\r\n;\r\n;\r\n;\r\n";
    return outline;
}
