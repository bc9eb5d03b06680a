/*
 * Chooses the reader by the first line of the page and later words the caption from the Picture
 * that reader filled.
 */
#include "page_reader.h"

#include "board_design_reader.h"
#include "sheet_reader.h"

namespace {

// The text must be followed by a line end or nothing, so "*P PCB2" is refused. Either line end
// style is accepted, and a page shorter than the text simply differs.
bool StartsWithLine(std::string_view bytes, std::string_view first) {
    if (bytes.substr(0, first.size()) != first) return false;
    const std::string_view rest = bytes.substr(first.size());
    return rest.empty() || rest.front() == '\r' || rest.front() == '\n';
}

std::string Count(std::size_t number, const char* one, const char* many) {
    return std::to_string(number) + " " + (number == 1 ? one : many);
}

} // namespace

bool ReadPage(std::string_view bytes, Picture& picture, std::string& error) {
    if (StartsWithLine(bytes, "*P PCB")) return ReadBoardDesign(bytes, picture, error);
    if (StartsWithLine(bytes, "*P CAP")) return ReadSchematicSheet(bytes, picture, error);
    error = "not a board design or schematic sheet: the first line is neither \"*P PCB\" nor "
            "\"*P CAP\"";
    return false;
}

// Two shapes and one placement in "a.ddf" give "a.ddf: board design, 2 shapes, 1 placed".
std::string PageCaption(const Picture& picture, const std::string& file_name) {
    const bool board = picture.kind == PageKind::Board;
    return file_name + (board ? ": board design, " : ": schematic sheet, ") +
           Count(picture.parts.size(), board ? "shape" : "symbol", board ? "shapes" : "symbols") +
           ", " + std::to_string(picture.placements.size()) + " placed";
}
