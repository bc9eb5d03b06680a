/*
 * Turns shapes into library bytes and back. Reading first walks the directory, gathering names and
 * offsets in step, and only then cuts out the texts, since a text's end is known only once every
 * offset is.
 */
#include "library_shapes.h"

#include <algorithm>
#include <cstdint>

#include "board_library.h"

namespace {

constexpr char kMagic[] = "Tessaron-LIB";
constexpr size_t kMagicLength = sizeof kMagic - 1;
constexpr size_t kEntrySize = 22;
constexpr size_t kNameOffset = 7;
constexpr size_t kNameField = kEntrySize - kNameOffset;

// Checks no bounds: the caller makes sure that at + 1 lies within the bytes.
uint32_t Word(const std::string& bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8;
}

} // namespace

std::string LibraryBytes(const std::vector<NamedShape>& shapes) {
    BoardLibraryFixture library;
    for (const NamedShape& shape : shapes)
        library.shapes.push_back({shape.name, shape.text});
    return BuildBoardLibrary(library);
}

// After false, `shapes` may hold the entries read so far, their texts still empty.
bool ReadLibraryShapes(const std::string& bytes, std::vector<NamedShape>& shapes) {
    shapes.clear();
    if (bytes.compare(0, kMagicLength, kMagic) != 0) return false;
    std::vector<size_t> offsets;
    for (size_t entry = kEntrySize;; entry += kEntrySize) {
        if (entry + kEntrySize > bytes.size()) return false;
        const size_t offset = Word(bytes, entry) | Word(bytes, entry + 2) << 16;
        if (offset == 0) break;
        // An offset equal to the size is allowed and gives an empty text.
        if (offset > bytes.size()) return false;
        const std::string field = bytes.substr(entry + kNameOffset, kNameField);
        const size_t end = field.find('\0');
        if (end == std::string::npos) return false;
        shapes.push_back({field.substr(0, end), std::string()});
        offsets.push_back(offset);
    }
    std::vector<size_t> starts = offsets;
    starts.push_back(bytes.size());
    std::sort(starts.begin(), starts.end());
    for (size_t i = 0; i < shapes.size(); ++i) {
        // The next start must be strictly greater, so entries sharing an offset get the same text:
        // with starts 110, 110 and 150, both get 40 bytes.
        const auto after = std::upper_bound(starts.begin(), starts.end(), offsets[i]);
        const size_t next = after == starts.end() ? bytes.size() : *after;
        shapes[i].text = bytes.substr(offsets[i], next - offsets[i]);
    }
    return true;
}
