/*
 * Reads the start of a schematic library: the signature test, then the two text area offsets and
 * the directory entries, which fill PartTable in file order. Both readers seek to their own
 * position, so neither depends on where the other left the stream. The extents stay 0 here and are
 * set by the record pass.
 */
#include "schematic/library_head.h"

#include <cstring>

#include "front/part_table.h"
#include "schematic/library_errors.h"
#include "support/binread.h"
#include "support/message.h"

namespace {

constexpr char kSignature[] = "Tessaron LIB";
constexpr long kAreaOffsets = 26;
constexpr int kNameSize = 13;

bool Fail() {
    PrintMessage(kLibraryReadError);
    return false;
}

} // namespace

bool HasSymbolLibrarySignature(std::FILE* library) {
    if (std::fseek(library, 0, SEEK_SET) != 0) return false;
    return ReadsMagic(library, kSignature);
}

bool ReadSymbolDirectory(std::FILE* library, TextAreas& areas) {
    // Clearing first gives the slot after the last entry the offset 0 that later loops stop at.
    std::memset(PartTable, 0, sizeof(PartTable));
    if (std::fseek(library, kAreaOffsets, SEEK_SET) != 0) return Fail();
    areas.name_area = ReadLongLE(library);
    areas.value_area = ReadLongLE(library);
    // The entries follow at offset 34, 22 bytes each, read in one stream.
    for (int i = 0;; ++i) {
        // Past the end of the file this reads -1, not 0, so the name check below ends the loop.
        int16_t tag = ReadWordLE(library);
        if (tag == 0) return true;
        if (i == kMaxParts) return Fail(); // the last slot must stay the end slot
        PartEntry& entry = PartTable[i];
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
