/*
 * Turns one schematic library into a sheet file. The symbol definitions go to a temporary file
 * first, because the header takes the page size, and that can depend on extents known only after
 * the records are read. The sheet is then put together in order: header, copied definitions,
 * placements if asked for, closing. LibraryPath and SheetPath must be set beforehand, and a
 * failure on the way returns before Commit.
 */
#include "schematic/schematic_run.h"

#include <cstdio>

#include "front/paths.h"
#include "front/placement.h"
#include "front/run_options.h"
#include "schematic/library_head.h"
#include "schematic/record_pass.h"
#include "schematic/sheet_writer.h"
#include "support/file_copy.h"
#include "support/message.h"
#include "support/open_file.h"
#include "support/run_failure.h"
#include "support/run_files.h"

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
    char stand_in[kPathMax + 1];
    if (!SetExtension(TempPath, SheetPath, ".S$$") || !SetExtension(stand_in, SheetPath, ".SC$"))
        return FailWith("Cannot create %s.\r\n", TempPath);
    RunFiles files;
    if (const char* refused = files.Start(library.get(), SheetPath, TempPath, stand_in))
        return FailWith("Cannot create %s.\r\n", refused);
    if (!HasSymbolLibrarySignature(library.get()))
        return FailWith("Not an Quillon library : %s\r\n", LibraryPath);
    TextAreas areas;
    // No message here or after the record pass: both print their own before they fail.
    if (!ReadSymbolDirectory(library.get(), areas)) return 1;
    const int count = WriteSymbolDefinitions(library.get(), names_file.get(), values_file.get(),
                                             areas, files.temp());
    if (count < 0) return 1;
    PrintMessage("\r\nTotal number of symbols : %d\r\n\r\n", count);

    // With /P, sizes of 0 or 1 both halve to 0 and start the search. It must follow the record
    // pass, which stores the extents it measures.
    if (RunOptions.place && half_width == 0 && half_height == 0) {
        PlaceCursor cursor{};
        FindPageSize(cursor, half_width, half_height);
    }
    // Write errors held back during the record pass come out here, before anything is copied.
    if (!files.FinishTemp()) return FailWith("Cannot write %s.\r\n", TempPath);
    WriteSheetHeader(files.design(), library_arg, half_width, half_height);
    if (!files.RewindTemp()) return FailWith("Cannot open : %s\r\n", TempPath);
    const CopyResult copied = CopyContent(files.temp(), files.design());
    // Reading and writing fail on different files, so each result names its own path.
    if (copied == CopyResult::kReadFailed) return FailWith("Error reading %s\r\n", TempPath);
    if (copied == CopyResult::kWriteFailed) return FailWith("Cannot write %s.\r\n", SheetPath);

    if (RunOptions.place) WritePlacements(files.design(), half_width, half_height);
    WriteSheetClosing(files.design());
    // No result is taken from the calls that write header, placements and closing, so this is the
    // last point at which their failed writes can be reported.
    if (!files.Commit()) return FailWith("Cannot write %s.\r\n", SheetPath);
    return 0;
}
