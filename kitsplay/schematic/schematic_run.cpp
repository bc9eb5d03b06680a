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
#include "support/run_failure.h"

int DecompileSchematicLibrary(const char* library_arg, int32_t half_width, int32_t half_height) {
    PrintMessage("Opening library %s\r\n", LibraryPath);
    OpenFile library;
    if (!library.Open(LibraryPath, "rb")) return FailWith("Cannot open : %s\r\n", LibraryPath);
    // The attribute names and values are read through handles of their own,
    // so that the record being read, and each text area, keeps its position.
    OpenFile names_file, values_file;
    if (!names_file.Open(LibraryPath, "rb") || !values_file.Open(LibraryPath, "rb"))
        return FailWith("Cannot open %s.\r\n", LibraryPath);
    PrintMessage("Creating sch-file %s\r\n", SheetPath);
    // A library named like the sheet or like the temporary file beside it
    // would be emptied before it is read: both names are checked before
    // either file is created.
    if (DosSameName(SheetPath, LibraryPath)) return FailWith("Cannot create %s.\r\n", SheetPath);
    if (!SetExtension(TempPath, SheetPath, ".S$$") || DosSameName(TempPath, LibraryPath))
        return FailWith("Cannot create %s.\r\n", TempPath);
    OpenFile sheet;
    if (!sheet.Open(SheetPath, "wb")) return FailWith("Cannot create %s.\r\n", SheetPath);
    OpenFile temp;
    if (!temp.Open(TempPath, "wb")) return FailWith("Cannot create %s.\r\n", TempPath);
    if (!HasSymbolLibrarySignature(library.get()))
        return FailWith("Not an Quillon library : %s\r\n", LibraryPath);
    TextAreas areas;
    if (!ReadSymbolDirectory(library.get(), areas)) return 1;
    const int count = WriteSymbolDefinitions(library.get(), names_file.get(), values_file.get(),
                                             areas, temp.get());
    if (count < 0) return 1;
    PrintMessage("\r\nTotal number of symbols : %d\r\n\r\n", count);

    if (RunOptions.place && half_width == 0 && half_height == 0) {
        PlaceCursor cursor{};
        FindPageSize(cursor, half_width, half_height);
    }
    if (!temp.Close()) return FailWith("Cannot write %s.\r\n", TempPath);
    WriteSheetHeader(sheet.get(), library_arg, half_width, half_height);
    if (!temp.Open(TempPath, "rb")) return FailWith("Cannot open : %s\r\n", TempPath);
    const CopyResult copied = CopyContent(temp.get(), sheet.get());
    if (copied == CopyResult::kReadFailed) return FailWith("Error reading %s\r\n", TempPath);
    if (copied == CopyResult::kWriteFailed) return FailWith("Cannot write %s.\r\n", SheetPath);
    temp.Close();
    DosRemove(TempPath);

    if (RunOptions.place) WritePlacements(sheet.get(), half_width, half_height);
    WriteSheetClosing(sheet.get());
    if (!sheet.Close()) return FailWith("Cannot write %s.\r\n", SheetPath);
    return 0;
}
