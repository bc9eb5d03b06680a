#include "support/binread.h"

#include <cstring>

uint8_t ReadByte(std::FILE* file) {
    int c = std::getc(file);
    return c == EOF ? 255 : static_cast<uint8_t>(c);
}

int16_t ReadWordLE(std::FILE* file) {
    int low = std::getc(file);
    int high = low == EOF ? EOF : std::getc(file);
    if (high == EOF) return -1;
    return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

uint32_t ReadLongLE(std::FILE* file) {
    uint32_t low = static_cast<uint16_t>(ReadWordLE(file));
    uint32_t high = static_cast<uint16_t>(ReadWordLE(file));
    return low + 65536u * high;
}

bool ReadsMagic(std::FILE* file, const char* magic) {
    const size_t size = std::strlen(magic);
    bool same = true;
    size_t count = 0;
    while (count < size) {
        int c = std::getc(file);
        if (c == EOF) break;
        same = same && c == static_cast<unsigned char>(magic[count]);
        ++count;
        if (c == '\n') break;
    }
    return same && count == size;
}
