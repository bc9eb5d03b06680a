#include "schematic/schematic_run.h"

#include <cstdio>

#include "front/paths.h"
#include "front/placement.h"
#include "front/run_options.h"
#include "schematic/library_head.h"
#include "schematic/record_pass.h"
#include "schematic/sheet_writer.h"
#include "support/dosfile.h"
#include "support/file_copy.h"
#include "support/message.h"
#include "support/open_file.h"

namespace {

int CannotWrite(const char* path) {
    PrintMessage("Cannot write %s.\r\n", path);
    return 1;
}

} // namespace

int DecompileSchematicLibrary(const char* library_arg, int32_t half_width, int32_t half_height) {
    PrintMessage("Opening library %s\r\n", LibraryPath);
    OpenFile library;
    if (!library.Open(LibraryPath, "rb")) {
        PrintMessage("Cannot open : %s\r\n", LibraryPath);
        return 1;
    }
    // The attribute texts are read through a handle of their own, so that the
    // record being read keeps its position.
    OpenFile areas_file;
    if (!areas_file.Open(LibraryPath, "rb")) {
        PrintMessage("Cannot open %s.\r\n", LibraryPath);
        return 1;
    }
    // Every text is a seek and one short word: a small buffer reads less.
    std::setvbuf(areas_file.get(), nullptr, _IOFBF, 256);
    PrintMessage("Creating sch-file %s\r\n", SheetPath);
    // A library named like the sheet or like the temporary file beside it
    // would be emptied before it is read: both names are checked before
    // either file is created.
    if (DosSameName(SheetPath, LibraryPath)) {
        PrintMessage("Cannot create %s.\r\n", SheetPath);
        return 1;
    }
    if (!SetExtension(TempPath, SheetPath, ".S$$") || DosSameName(TempPath, LibraryPath)) {
        PrintMessage("Cannot create %s.\r\n", TempPath);
        return 1;
    }
    OpenFile sheet;
    if (!sheet.Open(SheetPath, "wb")) {
        PrintMessage("Cannot create %s.\r\n", SheetPath);
        return 1;
    }
    OpenFile temp;
    if (!temp.Open(TempPath, "wb")) {
        PrintMessage("Cannot create %s.\r\n", TempPath);
        return 1;
    }
    if (!HasSymbolLibrarySignature(library.get())) {
        PrintMessage("Not an Quillon library : %s\r\n", LibraryPath);
        return 1;
    }
    TextAreas areas;
    if (!ReadSymbolDirectory(library.get(), areas)) return 1;
    const int count = WriteSymbolDefinitions(library.get(), areas_file.get(), areas, temp.get());
    if (count < 0) return 1;
    PrintMessage("\r\nTotal number of symbols : %d\r\n\r\n", count);

    if (RunOptions.place && half_width == 0 && half_height == 0) {
        PlaceCursor cursor{};
        FindPageSize(cursor, half_width, half_height);
    }
    if (!temp.Close()) return CannotWrite(TempPath);
    WriteSheetHeader(sheet.get(), library_arg, half_width, half_height);
    if (!temp.Open(TempPath, "rb")) {
        PrintMessage("Cannot open : %s\r\n", TempPath);
        return 1;
    }
    const CopyResult copied = CopyContent(temp.get(), sheet.get());
    if (copied == CopyResult::kReadFailed) {
        PrintMessage("Error reading %s\r\n", TempPath);
        return 1;
    }
    if (copied == CopyResult::kWriteFailed) return CannotWrite(SheetPath);
    temp.Close();
    DosRemove(TempPath);

    if (RunOptions.place) WritePlacements(sheet.get(), half_width, half_height);
    WriteSheetClosing(sheet.get());
    if (!sheet.Close()) return CannotWrite(SheetPath);
    return 0;
}
