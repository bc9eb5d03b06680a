#include "schematic/area_text.h"

#include <cstring>

#include "support/text_case.h"

namespace {

// The first byte from at on, up to end, that lies below '!', as white space
// and NUL do (a byte from 0x80 up never counts); end when there is none.
// Eight bytes at a time while eight remain: the lowest byte flagged in the
// eight is always one that lies below, the flags above it may be false.
const unsigned char* FirstLowByte(const unsigned char* at, const unsigned char* end) {
    constexpr uint64_t kOnes = 0x0101010101010101u;
    for (; end - at >= 8; at += 8) {
        uint64_t eight;
        std::memcpy(&eight, at, sizeof eight);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        eight = __builtin_bswap64(eight); // the first byte the lowest
#endif
        const uint64_t low = (eight - kOnes * '!') & ~eight & kOnes * 0x80;
        if (low != 0) return at + __builtin_ctzll(low) / 8;
    }
    for (; at < end; ++at)
        if (*at < '!') return at;
    return end;
}

// Past the bytes from at on that are no white space, up to end; the first
// NUL among them, if any, is kept in nul.
const unsigned char* WordEnd(const unsigned char* at, const unsigned char* end,
                             const unsigned char*& nul) {
    for (;; ++at) {
        at = FirstLowByte(at, end);
        if (at == end || IsSpace(*at)) return at;
        if (*at == '\0' && !nul) nul = at;
    }
}

} // namespace

AreaWord ReadAreaWord(LibraryReader& file, uint32_t area, int16_t offset, std::string& word) {
    word.clear();
    const uint32_t position = area + static_cast<uint32_t>(int32_t{offset});
    if (!file.Seek(position)) return AreaWord::kCut;
    // Scanned in the reader's block, a block at a time, but never further
    // than one byte past the longest word. The word ends at a NUL only once
    // it has been measured, since its length counts the rest.
    bool started = false;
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
        const size_t room = kAreaWordMax + 1 - length;
        const unsigned char* const stop = static_cast<size_t>(end - at) > room ? at + room : end;
        const unsigned char* nul = nullptr;
        const unsigned char* const begin = at;
        at = WordEnd(at, stop, nul);
        // Until a NUL has come, the word holds every byte measured.
        const bool whole = word.size() == length;
        length += static_cast<size_t>(at - begin);
        if (length > kAreaWordMax) return AreaWord::kTooLong;
        if (whole) word.append(reinterpret_cast<const char*>(begin), (nul ? nul : at) - begin);
        file.Skip(static_cast<size_t>(at - bytes));
        if (at < end) return AreaWord::kRead;
    }
    // Without a white space or a NUL after it, the end of the file may have
    // cut the word short.
    return word.size() == length ? AreaWord::kCut : AreaWord::kRead;
}

uint32_t& AreaWords::KeptAt(int16_t offset) {
    static_assert(kAreaWordMax < (1u << kLengthBits) && (kKeptBytes >> (32 - kLengthBits)) == 0,
                  "a kept word's position and length share 32 bits");
    const auto index = static_cast<size_t>(offset - INT16_MIN);
    std::unique_ptr<uint32_t[]>& page = kept_[index / kPageOffsets];
    if (!page) page = std::make_unique<uint32_t[]>(kPageOffsets);
    return page[index % kPageOffsets];
}

std::string_view AreaWords::KeptWord(uint32_t kept) const {
    // Only positions and lengths of words kept are ever made.
    return std::string_view(words_.data() + (kept >> kLengthBits),
                            kept & ((1u << kLengthBits) - 1));
}

AreaWord AreaWords::ReadAndKeep(uint32_t& kept, int16_t offset, std::string& word) {
    const AreaWord read = ReadAreaWord(reader_, area_, offset, word);
    if (read == AreaWord::kRead && words_.size() + 1 + word.size() <= kKeptBytes) {
        words_ += '\0';
        kept = static_cast<uint32_t>(words_.size() << kLengthBits | word.size());
        words_ += word;
    }
    return read;
}

AreaWord AreaWords::Read(int16_t offset, std::string& word) {
    uint32_t& kept = KeptAt(offset);
    if (kept == 0) return ReadAndKeep(kept, offset, word);
    // Appended to an emptied word, which keeps its storage: no more than a
    // copy of the bytes.
    const std::string_view kept_word = KeptWord(kept);
    word.clear();
    word.append(kept_word.data(), kept_word.size());
    return AreaWord::kRead;
}

AreaWord AreaWords::Check(int16_t offset) {
    uint32_t& kept = KeptAt(offset);
    return kept == 0 ? ReadAndKeep(kept, offset, checked_) : AreaWord::kRead;
}
