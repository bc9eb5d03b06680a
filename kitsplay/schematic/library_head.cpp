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

} // namespace

bool HasSymbolLibrarySignature(LibraryReader& library) {
    return library.Seek(0) && ReadsMagic(library, kSignature);
}

bool ReadSymbolDirectory(LibraryReader& library, PartTable& parts, TextAreas& areas) {
    parts.Clear();
    if (!library.Seek(kAreaOffsets)) return Fail();
    areas.name_area = ReadLongLE(library);
    areas.value_area = ReadLongLE(library);
    // The entries follow at offset 34, 22 bytes each, read in one stream.
    for (int i = 0;; ++i) {
        int16_t tag = ReadWordLE(library);
        if (tag == 0) return true;
        if (i == kMaxParts) return Fail(); // the last slot must stay the end slot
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
