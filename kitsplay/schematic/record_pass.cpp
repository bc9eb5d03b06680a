#include "schematic/record_pass.h"

#include "schematic/library_errors.h"
#include "schematic/record_reader.h"
#include "schematic/sheet_format.h"
#include "schematic/symbol_format.h"
#include "support/message.h"
#include "support/write_text.h"

bool WriteSymbolDefinitions(LibraryReader& records, LibraryReader& names, LibraryReader& values,
                            const TextAreas& areas, PartTable& parts, std::FILE* out, int& count) {
    SymbolRecord record;
    count = 0;
    // After a failed write the records are still read, for their extents and
    // for the library's own errors, but no longer kept or formatted: the
    // failure is reported once the temporary file is finished.
    bool writing = true;
    // The directory pass leaves the last slot's offset 0, so this ends.
    for (; parts[count].offset != 0; ++count) {
        PartEntry& entry = parts[count];
        if (!records.Seek(entry.offset) ||
            !ReadSymbolRecord(records, names, values, areas, record,
                              writing ? RecordLists::Keep : RecordLists::Skip)) {
            PrintMessage(kLibraryReadError);
            return false;
        }
        entry.xmax = record.x_extent;
        entry.ymax = record.y_extent;
        if (writing)
            writing =
                FormatSymbolBlock(SymbolName(entry.name), record,
                                  [out](std::string_view piece) { return WriteText(out, piece); });
    }
    return true;
}
