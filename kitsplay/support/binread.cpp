/*
 * Builds 32-bit values and signature checks out of the reader's smaller reads.
 */
#include "support/binread.h"

#include <cstring>

uint32_t ReadLongLE(LibraryReader& reader) {
    // The cast to uint16_t keeps a low word of 0x8000 or more from sign-extending into the high
    // half.
    uint32_t low = static_cast<uint16_t>(ReadWordLE(reader));
    uint32_t high = static_cast<uint16_t>(ReadWordLE(reader));
    return low + 65536u * high;
}

bool ReadsMagic(LibraryReader& reader, const char* magic) {
    const size_t size = std::strlen(magic);
    bool same = true;
    size_t count = 0;
    while (count < size) {
        int c = reader.Get();
        if (c == EOF) break;
        same = same && c == static_cast<unsigned char>(magic[count]);
        ++count;
        if (c == '\n') break;
    }
    return same && count == size;
}
