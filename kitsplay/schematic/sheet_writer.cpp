/*
 * Formats the sheet's own text with the functions of sheet_format.h and hands each piece to
 * WriteText on the caller's stream. Grid and gap come from the shared PageSetup, the symbols from
 * PartTable.
 */
#include "schematic/sheet_writer.h"

#include <string>

#include "front/page_setup.h"
#include "front/part_table.h"
#include "front/placement.h"
#include "schematic/sheet_format.h"
#include "support/write_text.h"

void WriteSheetHeader(std::FILE* sheet, const char* library_arg, int32_t half_width,
                      int32_t half_height) {
    WriteText(sheet, SheetHeaderText(library_arg, half_width, half_height, PageSetup.grid));
}

void WritePlacements(std::FILE* sheet, int32_t half_width, int32_t half_height) {
    PlaceCursor cursor{};
    MoveToStart(cursor, half_width, half_height);
    // An entry with offset 0 ends the table.
    for (int i = 0; PartTable[i].offset != 0; ++i) {
        WriteText(sheet, PlacementText(cursor.x, cursor.y, SymbolName(PartTable[i].name)));
        if (PlaceNext(i, cursor, half_width, half_height, PageSetup.gap, PageSetup.grid) == 1) {
            // Symbol i is already written here, so i + 1 counts the symbols placed.
            ReportPageFull(i + 1);
            return;
        }
    }
}

void WriteSheetClosing(std::FILE* sheet) {
    WriteText(sheet, kSheetClosing);
}
