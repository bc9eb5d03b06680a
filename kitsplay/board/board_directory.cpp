#include "board/board_directory.h"

#include <cstring>

#include "support/binread.h"
#include "support/message.h"

namespace {

constexpr char kMagic[] = "Tessaron-LIB";
constexpr long kEntrySize = 22;
constexpr long kNameOffset = 7;
constexpr size_t kNameMax = sizeof(PartEntry::name) - 1;

// Longer names are cut to what the table holds; a byte 255 (also what the end
// of the file reads as) before the NUL is an error.
bool ReadName(LibraryReader& library, char (&name)[sizeof(PartEntry::name)]) {
    size_t length = 0;
    for (;;) {
        uint8_t byte = ReadByte(library);
        if (byte == 255) return false;
        if (byte == 0) break;
        if (length < kNameMax) name[length++] = static_cast<char>(byte);
    }
    name[length] = '\0';
    return true;
}

bool ReadError(const char* library_path) {
    PrintMessage("Error reading %s\r\n", library_path);
    return false;
}

// The entries of a directory longer than the table, from the first that did
// not fit on to the end mark; -1 when the file ends first.
long CountShapes(LibraryReader& library) {
    for (long i = kMaxParts;; ++i) {
        if (!library.Seek(static_cast<uint32_t>(kEntrySize * (i + 1))) || library.AtEnd())
            return -1;
        if (ReadLongLE(library) == 0) return i;
    }
}

} // namespace

bool ReadBoardDirectory(LibraryReader& library, PartTable& parts, const char* library_path) {
    parts.Clear();
    if (!library.Seek(0) || !ReadsMagic(library, kMagic)) {
        PrintMessage("Not an Plexor library : %s\r\n", library_path);
        return false;
    }
    for (int i = 0;; ++i) {
        long entry = kEntrySize * (i + 1);
        if (!library.Seek(static_cast<uint32_t>(entry))) return ReadError(library_path);
        uint32_t offset = ReadLongLE(library);
        if (offset == 0) return true;
        // The slot after the last shape must stay free as the end slot.
        if (i == kMaxParts) {
            ReportTooManyParts(library_path, CountShapes(library));
            return ReadError(library_path);
        }
        parts[i].offset = offset;
        if (!library.Seek(static_cast<uint32_t>(entry + kNameOffset)))
            return ReadError(library_path);
        if (!ReadName(library, parts[i].name)) return ReadError(library_path);
    }
}
