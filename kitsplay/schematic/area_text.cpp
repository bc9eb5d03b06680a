#include "schematic/area_text.h"

#include "support/text_case.h"

AreaWord ReadAreaWord(LibraryReader& file, uint32_t area, int16_t offset, std::string& word) {
    word.clear();
    const uint32_t position = area + static_cast<uint32_t>(int32_t{offset});
    if (!file.Seek(position)) return AreaWord::kCut;
    int c = file.Get();
    while (c != EOF && IsSpace(c))
        c = file.Get();
    for (; c != EOF && !IsSpace(c); c = file.Get()) {
        if (word.size() == kAreaWordMax) return AreaWord::kTooLong;
        word += static_cast<char>(c);
    }
    const size_t nul = word.find('\0');
    if (nul != std::string::npos)
        word.resize(nul);
    else if (c == EOF)
        return AreaWord::kCut;
    return AreaWord::kRead;
}
