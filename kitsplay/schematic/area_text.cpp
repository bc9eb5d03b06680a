#include "schematic/area_text.h"

#include "support/text_case.h"

bool ReadAreaWord(LibraryReader& file, uint32_t area, int16_t offset, std::string& word) {
    word.clear();
    const uint32_t position = area + static_cast<uint32_t>(int32_t{offset});
    if (!file.Seek(position)) return true;
    // Scanned in the reader's block, a block at a time.
    bool started = false;
    const unsigned char* bytes;
    while (const size_t size = file.Ahead(bytes)) {
        size_t at = 0;
        if (!started) {
            while (at < size && IsSpace(bytes[at]))
                ++at;
            started = at < size;
        }
        const size_t begin = at;
        while (at < size && !IsSpace(bytes[at]))
            ++at;
        if (word.size() + (at - begin) > kAreaWordMax) return false;
        word.append(reinterpret_cast<const char*>(bytes) + begin, at - begin);
        file.Skip(at);
        if (at < size) break;
    }
    const size_t nul = word.find('\0');
    if (nul != std::string::npos) word.resize(nul);
    return true;
}
