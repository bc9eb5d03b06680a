#include "schematic/sheet_writer.h"

#include <string>

#include "model/placement.h"
#include "schematic/sheet_format.h"
#include "support/write_text.h"

void WriteSheetHeader(std::FILE* sheet, const char* library_arg, int32_t half_width,
                      int32_t half_height, int16_t grid) {
    WriteText(sheet, SheetHeaderText(library_arg, half_width, half_height, grid));
}

void WritePlacements(std::FILE* sheet, const PartTable& parts, const PageSetup& setup,
                     int32_t half_width, int32_t half_height) {
    // The lines are gathered and written a few kilobytes at a time.
    constexpr size_t kGathered = 1 << 14;
    std::string text;
    text.reserve(kGathered + 64);
    PlaceCursor cursor{};
    MoveToStart(setup, cursor, half_width, half_height);
    for (int i = 0; parts[i].offset != 0; ++i) {
        AppendPlacement(text, cursor.x, cursor.y, SymbolName(parts[i].name));
        if (text.size() >= kGathered) {
            WriteText(sheet, text);
            text.clear();
        }
        if (PlaceNext(parts, setup, i, cursor, half_width, half_height) == 1) {
            ReportPageFull(i + 1);
            break;
        }
    }
    WriteText(sheet, text);
}

void WriteSheetClosing(std::FILE* sheet) {
    WriteText(sheet, kSheetClosing);
}
