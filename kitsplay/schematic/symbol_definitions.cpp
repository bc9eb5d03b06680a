#include "schematic/symbol_definitions.h"

#include <string_view>

#include "schematic/library_errors.h"
#include "schematic/record_reader.h"
#include "schematic/sheet_format.h"
#include "schematic/symbol_format.h"
#include "support/message.h"
#include "support/write_text.h"

namespace {

bool ReadError() {
    PrintMessage(kLibraryReadError);
    return false;
}

} // namespace

bool SymbolDefinitions::Measure(WholeParts& whole, PartTexts& definitions) {
    // The directory pass leaves the last slot's offset 0, so this ends.
    int slot = 0;
    for (; parts_[slot].offset != 0; ++slot) {
        PartEntry& entry = parts_[slot];
        if (!records_.Seek(entry.offset)) return ReadError();
        // The lists wait for the second reading; their texts are read now
        // for the library's own errors.
        const RecordRead read =
            ReadSymbolRecord(records_, names_, values_, record_, RecordLists::Skip);
        if (read == RecordRead::kTextTooLong) return ReadError();
        if (read == RecordRead::kCut) {
            whole.LeaveOut(SymbolName(entry.name));
            continue;
        }
        entry.xmax = record_.x_extent;
        entry.ymax = record_.y_extent;
        // Kept whole symbols move up the table to the next free slot.
        definitions.AddRemade(*this, static_cast<uint32_t>(whole.count()));
        whole.Keep(slot);
    }
    whole.Close(slot);
    return true;
}

PartTextsWritten SymbolDefinitions::Remake(uint32_t part, std::FILE* output) {
    const PartEntry& entry = parts_[static_cast<int>(part)];
    // The first reading found the record whole, with this extent.
    if (!records_.Seek(entry.offset) ||
        ReadSymbolRecord(records_, names_, values_, record_, RecordLists::Keep) !=
            RecordRead::kWhole ||
        record_.x_extent != entry.xmax || record_.y_extent != entry.ymax)
        return PartTextsWritten::kLibraryChanged;
    const bool written =
        FormatSymbolBlock(SymbolName(entry.name), record_,
                          [output](std::string_view piece) { return WriteText(output, piece); });
    return written ? PartTextsWritten::kWritten : PartTextsWritten::kOutputFailed;
}
