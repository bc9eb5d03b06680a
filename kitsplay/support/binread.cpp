/*
 * Each read is written once as a template over a source whose Get() gives a byte or EOF; the
 * public overloads bind it to a C stream or a LibraryReader. Long is built from two Words, low
 * word first.
 */
#include "support/binread.h"

#include <cstring>

namespace {

struct StreamBytes {
    std::FILE* file;
    int Get() { return std::getc(file); }
};

template <class Bytes>
uint8_t Byte(Bytes& bytes) {
    int c = bytes.Get();
    return c == EOF ? 255 : static_cast<uint8_t>(c);
}

template <class Bytes>
int16_t Word(Bytes& bytes) {
    int low = bytes.Get();
    // After a failed low byte no second one is asked for. A word cut off in the middle gives -1
    // too, not half a value.
    int high = low == EOF ? EOF : bytes.Get();
    if (high == EOF) return -1;
    return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

template <class Bytes>
uint32_t Long(Bytes& bytes) {
    // The cast stops sign extension: two words of -1 give 0xFFFFFFFF.
    uint32_t low = static_cast<uint16_t>(Word(bytes));
    uint32_t high = static_cast<uint16_t>(Word(bytes));
    return low + 65536u * high;
}

template <class Bytes>
bool Magic(Bytes& bytes, const char* magic) {
    const size_t size = std::strlen(magic);
    bool same = true;
    size_t count = 0;
    while (count < size) {
        int c = bytes.Get();
        if (c == EOF) break;
        // A mismatch does not end the read, so the position still moves on by the length of magic.
        same = same && c == static_cast<unsigned char>(magic[count]);
        ++count;
        // Tested after counting, so a magic that itself ends in a line feed can match.
        if (c == '\n') break;
    }
    return same && count == size;
}

} // namespace

uint8_t ReadByte(std::FILE* file) {
    StreamBytes bytes{file};
    return Byte(bytes);
}

int16_t ReadWordLE(std::FILE* file) {
    StreamBytes bytes{file};
    return Word(bytes);
}

uint32_t ReadLongLE(std::FILE* file) {
    StreamBytes bytes{file};
    return Long(bytes);
}

bool ReadsMagic(std::FILE* file, const char* magic) {
    StreamBytes bytes{file};
    return Magic(bytes, magic);
}

uint8_t ReadByte(LibraryReader& reader) {
    return Byte(reader);
}

int16_t ReadWordLE(LibraryReader& reader) {
    return Word(reader);
}

uint32_t ReadLongLE(LibraryReader& reader) {
    return Long(reader);
}

bool ReadsMagic(LibraryReader& reader, const char* magic) {
    return Magic(reader, magic);
}
