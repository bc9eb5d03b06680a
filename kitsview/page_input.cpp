/*
 * Turns a typed name into a path and opens it as a binary stream. FindPage does not report
 * failure; a name that matches nothing comes back as typed, and OpenPage then refuses it with a
 * message.
 */
#include "kitsview/page_input.h"

#include "kitsplay/support/path_lookup.h"

namespace fs = std::filesystem;

fs::path FindPage(const std::string& typed) {
    std::error_code failure;
    // The error_code form keeps exists from throwing, so an unreadable folder counts as not found.
    if (fs::exists(typed, failure)) return typed;
    std::string found;
    if (LookUpPath(typed, found) && fs::exists(found, failure)) return found;
    return typed;
}

bool OpenPage(const fs::path& page, std::ifstream& in, std::string& error) {
    std::error_code failure;
    // Tested before opening because a folder can be opened as a stream on Linux and would fail
    // only when read.
    if (!fs::is_regular_file(page, failure)) {
        error = "cannot open " + page.string();
        return false;
    }
    in.open(page, std::ios::binary);
    if (!in) {
        error = "cannot open " + page.string();
        return false;
    }
    return true;
}
