/*
 * Writes the sheet's own lines, the header and the closing as single texts and the placements
 * gathered through one GatheredText.
 */
#include "schematic/sheet_writer.h"

#include "model/placement.h"
#include "schematic/sheet_format.h"
#include "support/write_text.h"

void WriteSheetHeader(std::FILE* sheet, const char* library_arg, int32_t half_width,
                      int32_t half_height, int16_t grid) {
    WriteText(sheet, SheetHeaderText(library_arg, half_width, half_height, grid));
}

void WritePlacements(std::FILE* sheet, const PartTable& parts, const PageSetup& setup,
                     int32_t half_width, int32_t half_height) {
    GatheredText lines(sheet);
    PlaceCursor cursor{};
    MoveToStart(setup, cursor, half_width, half_height);
    for (int i = 0; parts[i].offset != 0; ++i) {
        // The symbol goes where the cursor stands now; PlaceNext then moves on from it.
        AppendPlacement(lines.text(), cursor.x, cursor.y, SymbolName(parts[i].name));
        lines.WriteWhenFull();
        if (PlaceNext(parts, setup, i, cursor, half_width, half_height) == 1) {
            // Symbol i is already placed, so with i at 4 the number reported is 5.
            ReportPageFull(i + 1);
            break;
        }
    }
    // Also reached after a full page, so the placements gathered last are still written.
    lines.Flush();
}

void WriteSheetClosing(std::FILE* sheet) {
    WriteText(sheet, kSheetClosing);
}
