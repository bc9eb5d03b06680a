#include "schematic/area_text.h"

#include <algorithm>
#include <cstring>

#include "support/text_case.h"

namespace {

// True when one of the eight bytes at lies below '!', as white space and NUL
// do (a byte from 0x80 up never counts).
bool HoldsLowByte(const unsigned char* at) {
    constexpr uint64_t kOnes = 0x0101010101010101u;
    uint64_t eight;
    std::memcpy(&eight, at, sizeof eight);
    return ((eight - kOnes * '!') & ~eight & kOnes * 0x80) != 0;
}

// Past the bytes from at on that are no white space, up to end, eight at a
// time where none can be; the first NUL among them, if any, is kept in nul.
const unsigned char* WordEnd(const unsigned char* at, const unsigned char* end,
                             const unsigned char*& nul) {
    for (;;) {
        while (end - at >= 8 && !HoldsLowByte(at))
            at += 8;
        for (const unsigned char* stop = std::min(end, at + 8); at < stop; ++at) {
            if (IsSpace(*at)) return at;
            if (*at == '\0' && !nul) nul = at;
        }
        if (at == end) return at;
    }
}

} // namespace

AreaWord ReadAreaWord(LibraryReader& file, uint32_t area, int16_t offset, std::string& word) {
    word.clear();
    const uint32_t position = area + static_cast<uint32_t>(int32_t{offset});
    if (!file.Seek(position)) return AreaWord::kCut;
    // Scanned in the reader's block, a block at a time. The word ends at a
    // NUL only once it has been measured, since its length counts the rest.
    bool started = false, ended = false;
    size_t length = 0;
    const unsigned char* bytes;
    while (const size_t size = file.Ahead(bytes)) {
        const unsigned char* at = bytes;
        const unsigned char* const end = bytes + size;
        if (!started) {
            while (at < end && IsSpace(*at))
                ++at;
            started = at < end;
        }
        const unsigned char* nul = nullptr;
        const unsigned char* const begin = at;
        at = WordEnd(at, end, nul);
        // Until a NUL has come, the word holds every byte measured.
        const bool whole = word.size() == length;
        length += static_cast<size_t>(at - begin);
        if (length > kAreaWordMax) return AreaWord::kTooLong;
        if (whole) word.append(reinterpret_cast<const char*>(begin), (nul ? nul : at) - begin);
        file.Skip(static_cast<size_t>(at - bytes));
        if (at < end) {
            ended = true;
            break;
        }
    }
    // Without a white space or a NUL after it, the end of the file may have
    // cut the word short.
    if (word.size() == length && !ended) return AreaWord::kCut;
    return AreaWord::kRead;
}
