#include "schematic/record_pass.h"

#include "schematic/library_errors.h"
#include "schematic/record_reader.h"
#include "schematic/sheet_format.h"
#include "schematic/symbol_format.h"
#include "support/message.h"

namespace {

bool ReadError() {
    PrintMessage(kLibraryReadError);
    return false;
}

} // namespace

bool WriteSymbolDefinitions(LibraryReader& records, LibraryReader& names, LibraryReader& values,
                            const TextAreas& areas, PartTable& parts, WholeParts& whole,
                            PartTexts& definitions) {
    SymbolRecord record;
    // After a refused text the records are still read, for their extents and
    // for the library's own errors, but no longer kept or formatted: the
    // failure is reported once the definitions are finished.
    bool writing = true;
    // The directory pass leaves the last slot's offset 0, so this ends.
    int slot = 0;
    for (; parts[slot].offset != 0; ++slot) {
        PartEntry& entry = parts[slot];
        if (!records.Seek(entry.offset)) return ReadError();
        const RecordRead read = ReadSymbolRecord(records, names, values, areas, record,
                                                 writing ? RecordLists::Keep : RecordLists::Skip);
        if (read == RecordRead::kTextTooLong) return ReadError();
        if (read == RecordRead::kCut) {
            whole.LeaveOut(SymbolName(entry.name));
            continue;
        }
        entry.xmax = record.x_extent;
        entry.ymax = record.y_extent;
        if (writing)
            writing = FormatSymbolBlock(
                SymbolName(entry.name), record,
                [&definitions](std::string_view piece) { return definitions.Add(piece); });
        whole.Keep(slot);
    }
    whole.Close(slot);
    return true;
}
