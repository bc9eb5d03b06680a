/*
 * Builds the sheet's text around the symbol definitions in memory and leaves the writing to its
 * callers.
 */
#include "schematic/sheet_format.h"

#include <algorithm>

#include "support/decimal_text.h"

const char kSheetClosing[] = "\r\n;\r\n\r\n**\r\n";

std::string SymbolName(const char (&raw)[13]) {
    // A name that fills all 13 bytes has no NUL, and the search then stops at the array's end.
    return std::string(raw, std::find(raw, raw + 13, '\0'));
}

std::string SheetHeaderText(const char* library_arg, int32_t half_width, int32_t half_height,
                            int16_t grid) {
    // 64 bits: the frame of the widest page still fits, whatever the caller passes.
    const int64_t x = int64_t{half_width} + 2 * grid;
    const int64_t y = int64_t{half_height} + 2 * grid;
    // With half_width 1000 and grid 50, x is 1100 and the frame runs from -1100 to 1100.
    return "*P CAP\r\n1 50 00000000\r\n" + std::to_string(-x) + ", " + std::to_string(-y) + ", " +
           std::to_string(x) + ", " + std::to_string(y) + ", 50;\r\n*R " + library_arg + "\r\n";
}

void AppendPlacement(std::string& out, int32_t x, int32_t y, std::string_view name) {
    out += "*C ";
    AppendNumbers(out, {x, y}, " ");
    out += " 0 ";
    out += name;
    out += "\r\n;\r\n";
}
