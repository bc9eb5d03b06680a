#include "board/board_outline.h"

#include <cstdio>

std::string FormatBoardOutline(int32_t corner_x, int32_t corner_y) {
    const long x = corner_x;
    const long y = corner_y;
    char outline[160];
    // The first point lies one unit in +x from the last, closing the outline.
    std::snprintf(outline, sizeof(outline), "%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld;\r\n", -x + 1,
                  -y, x, -y, x, y, -x, y, -x, -y);
    return std::string("*SBOARD\r\n240 -240 100 0 100 100\r\n0 0 0 0 0 100\r\n0.000000\r\n") +
           outline + ";\r\n;\r\n;\r\n";
}
