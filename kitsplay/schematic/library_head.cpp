#include "schematic/library_head.h"

#include "schematic/library_errors.h"
#include "support/binread.h"
#include "support/message.h"

namespace {

constexpr char kSignature[] = "Tessaron LIB";
constexpr uint32_t kAreaOffsets = 26;
constexpr int kNameSize = 13;

bool Fail() {
    PrintMessage(kLibraryReadError);
    return false;
}

// The entries of a directory longer than the table, from the first that did
// not fit on to the end mark; -1 when the file ends first.
long CountSymbols(LibraryReader& library) {
    constexpr uint32_t kFirstEntry = 34, kEntrySize = 22;
    for (long i = kMaxParts;; ++i) {
        if (!library.Seek(static_cast<uint32_t>(kFirstEntry + kEntrySize * i)) || library.AtEnd())
            return -1;
        if (ReadWordLE(library) == 0) return i;
    }
}

} // namespace

bool HasSymbolLibrarySignature(LibraryReader& library) {
    return library.Seek(0) && ReadsMagic(library, kSignature);
}

bool ReadSymbolDirectory(LibraryReader& library, PartTable& parts, TextAreas& areas,
                         const char* library_path) {
    parts.Clear();
    if (!library.Seek(kAreaOffsets)) return Fail();
    areas.name_area = ReadLongLE(library);
    areas.value_area = ReadLongLE(library);
    // The entries follow at offset 34, 22 bytes each, read in one stream.
    for (int i = 0;; ++i) {
        int16_t tag = ReadWordLE(library);
        if (tag == 0) return true;
        if (i == kMaxParts) { // the last slot must stay the end slot
            ReportTooManyParts(library_path, CountSymbols(library));
            return Fail();
        }
        PartEntry& entry = parts[i];
        entry.dir_tag = tag;
        entry.offset = ReadLongLE(library);
        entry.dir_info = ReadWordLE(library);
        entry.dir_flag = ReadByte(library);
        for (int k = 0; k < kNameSize; ++k) {
            uint8_t byte = ReadByte(library);
            if (byte == 255) return Fail(); // how the end of the file reads
            entry.name[k] = static_cast<char>(byte);
        }
    }
}
