#include "schematic/schematic_run.h"

#include <cstdio>
#include <memory>

#include "front/paths.h"
#include "front/placement.h"
#include "front/run_options.h"
#include "schematic/library_head.h"
#include "schematic/record_pass.h"
#include "schematic/sheet_writer.h"
#include "support/dosfile.h"
#include "support/message.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Closes the file; a failed write shows up here at the latest.
bool CloseWritten(File& file) {
    const bool written = !std::ferror(file.get());
    return std::fclose(file.release()) == 0 && written;
}

bool CopyContent(std::FILE* from, std::FILE* to) {
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), from)) > 0) {
        if (std::fwrite(buffer, 1, got, to) != got) return false;
    }
    return !std::ferror(from);
}

int CannotWrite(const char* path) {
    PrintMessage("Cannot write %s.\r\n", path);
    return 1;
}

} // namespace

int DecompileSchematicLibrary(const char* library_arg, int32_t half_width, int32_t half_height) {
    PrintMessage("Opening library %s\r\n", LibraryPath);
    File library(DosOpen(LibraryPath, "rb"));
    if (!library) {
        PrintMessage("Cannot open : %s\r\n", LibraryPath);
        return 1;
    }
    // The attribute texts are read through a handle of their own, so that the
    // record being read keeps its position.
    File areas_file(DosOpen(LibraryPath, "rb"));
    if (!areas_file) {
        PrintMessage("Cannot open %s.\r\n", LibraryPath);
        return 1;
    }
    // Every text is a seek and one short word: a small buffer reads less.
    std::setvbuf(areas_file.get(), nullptr, _IOFBF, 256);
    PrintMessage("Creating sch-file %s\r\n", SheetPath);
    // A library named with the sheet's extension would be emptied before it
    // is read.
    File sheet(DosSameName(SheetPath, LibraryPath) ? nullptr : DosOpen(SheetPath, "wb"));
    if (!sheet) {
        PrintMessage("Cannot create %s.\r\n", SheetPath);
        return 1;
    }
    File temp(SetExtension(TempPath, SheetPath, ".S$$") ? DosOpen(TempPath, "wb") : nullptr);
    if (!temp) {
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
    if (!CloseWritten(temp)) return CannotWrite(TempPath);
    WriteSheetHeader(sheet.get(), library_arg, half_width, half_height);
    temp.reset(DosOpen(TempPath, "rb"));
    if (!temp) {
        PrintMessage("Cannot open : %s\r\n", TempPath);
        return 1;
    }
    if (!CopyContent(temp.get(), sheet.get())) return CannotWrite(SheetPath);
    temp.reset();
    DosRemove(TempPath);

    if (RunOptions.place) WritePlacements(sheet.get(), half_width, half_height);
    WriteSheetClosing(sheet.get());
    if (!CloseWritten(sheet)) return CannotWrite(SheetPath);
    return 0;
}
