/*
 * Reads one white-space-delimited word from a text area, limited to kAreaWordMax bytes.
 */
#include "schematic/area_text.h"

#include "support/text_case.h"

bool ReadAreaWord(LibraryReader& file, uint32_t area, int16_t offset, std::string& word) {
    word.clear();
    // Unsigned wrap-around makes a negative offset count back: area 100 with offset -2 gives 98.
    const uint32_t position = area + static_cast<uint32_t>(int32_t{offset});
    if (!file.Seek(position)) return true;
    int c = file.Get();
    while (c != EOF && IsSpace(c))
        c = file.Get();
    for (; c != EOF && !IsSpace(c); c = file.Get()) {
        if (word.size() == kAreaWordMax) return false;
        word += static_cast<char>(c);
    }
    // Cut only after the length check, so bytes behind a NUL still count toward the limit.
    const size_t nul = word.find('\0');
    if (nul != std::string::npos) word.resize(nul);
    return true;
}
