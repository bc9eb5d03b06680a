/*
 * Looks at the first bytes of a page to tell its kind, rewinds, and passes the whole stream to the
 * reader for that kind. The chosen reader therefore sees the first line again, and its result and
 * error text are returned unchanged.
 */
#include "kitsview/page_reader.h"

#include <string_view>

#include "kitsview/board_design_reader.h"
#include "kitsview/sheet_reader.h"

namespace {

// The mark must fill its line: "*P PCB" followed by CR, LF or the end matches, "*P PCBX" does not.
bool StartsWithLine(std::string_view bytes, std::string_view first) {
    if (bytes.substr(0, first.size()) != first) return false;
    const std::string_view rest = bytes.substr(first.size());
    return rest.empty() || rest.front() == '\r' || rest.front() == '\n';
}

} // namespace

bool ReadPage(std::istream& in, PageSink& sink, std::string& error) {
    // Six bytes for the mark and one to see that its line ends there.
    char head[7] = {};
    in.clear();
    in.seekg(0);
    in.read(head, sizeof head);
    const std::string_view first(head, static_cast<std::size_t>(in.gcount()));
    // A page shorter than seven bytes leaves the stream in a failed state, in which seekg would do
    // nothing.
    in.clear();
    in.seekg(0);
    if (!in) {
        error = "the page cannot be read";
        return false;
    }
    if (StartsWithLine(first, "*P PCB")) return ReadBoardDesign(in, sink, error);
    if (StartsWithLine(first, "*P CAP")) return ReadSchematicSheet(in, sink, error);
    error = "not a board design or schematic sheet: the first line is neither \"*P PCB\" nor "
            "\"*P CAP\"";
    return false;
}
