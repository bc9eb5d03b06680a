/*
 * Builds the one-line caption from a finished page summary, and turns a path into a UTF-8 name to
 * show. The caption takes its file name as given, so the caller converts it beforehand.
 */
#include "kitsview/page_caption.h"

#include "kitsview/svg_text.h"

namespace {

// Only 1 takes the singular: "0 shapes", "1 shape", "2 shapes".
std::string Count(std::size_t number, const char* one, const char* many) {
    return std::to_string(number) + " " + (number == 1 ? one : many);
}

} // namespace

std::string PageCaption(const PageSummary& summary, const std::string& file_name) {
    const bool board = summary.frame.kind == PageKind::Board;
    return file_name + (board ? ": board design, " : ": schematic sheet, ") +
           Count(summary.parts.size(), board ? "shape" : "symbol", board ? "shapes" : "symbols") +
           ", " + std::to_string(summary.placements) + " placed";
}

std::string DisplayName(const std::filesystem::path& page) {
#ifdef _WIN32
    return page.filename().u8string();
#else
    const std::string name = page.filename().string();
    return IsUtf8(name) ? name : CodePageToUtf8(name);
#endif
}
