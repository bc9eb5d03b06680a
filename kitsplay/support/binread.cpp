#include "support/binread.h"

#include <cstring>

uint8_t ReadByte(LibraryReader& reader) {
    int c = reader.Get();
    return c == EOF ? 255 : static_cast<uint8_t>(c);
}

int16_t ReadWordLE(LibraryReader& reader) {
    int low = reader.Get();
    int high = low == EOF ? EOF : reader.Get();
    if (high == EOF) return -1;
    return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

uint32_t ReadLongLE(LibraryReader& reader) {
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
