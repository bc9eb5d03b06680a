#include "shape_listing.h"

#include <memory>

#include "board/board_directory.h"
#include "board/shape_copy.h"
#include "model/part_table.h"

namespace {

std::string Column(const std::string& text, size_t width) {
    // A text as wide as its column or wider still gets one blank, so it cannot run into the next
    // column.
    return text.size() >= width ? text + ' ' : text + std::string(width - text.size(), ' ');
}

std::string Number(long value, size_t width) {
    const std::string text = std::to_string(value);
    return text.size() >= width ? ' ' + text : std::string(width - text.size(), ' ') + text;
}

} // namespace

std::optional<std::string> ListBoardLibrary(std::FILE* library, const std::string& name) {
    LibraryReader reader(library);
    const auto parts = std::make_unique<PartTable>();
    // The decompiler's messages name the library by this name.
    if (!ReadBoardDirectory(reader, *parts, name.c_str())) return std::nullopt;

    std::string listing = "Board library " + name + "\r\n\r\n" + Column("Shape", 13) +
                          "  Pads   X min   Y min   X max   Y max\r\n";
    int count = 0;
    for (; (*parts)[count].offset != 0; ++count) {
        const PartEntry& part = (*parts)[count];
        if (!reader.Seek(part.offset)) return std::nullopt;
        // Only what reading the shape finds is wanted, not its definition.
        const ShapeScan scan = ScanShape(reader);
        listing += Column(part.name, 13) + Number(scan.pins, 6) + Number(scan.extent.xmin, 8) +
                   Number(scan.extent.ymin, 8) + Number(scan.extent.xmax, 8) +
                   Number(scan.extent.ymax, 8) + "\r\n";
    }
    listing += "\r\n" + std::to_string(count) + (count == 1 ? " shape" : " shapes") + "\r\n";
    return listing;
}
