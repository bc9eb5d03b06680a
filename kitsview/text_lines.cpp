/*
 * Hands out lines and remembers the first error; after that Next fails at once, so readers can
 * chain calls and fetch the message at the end.
 */
#include "text_lines.h"

bool TextLines::Next(std::string_view& line, const std::string& where) {
    if (!error_.empty()) return false;
    if (AtEnd()) {
        error_ = "the file ends " + where;
        return false;
    }
    const std::size_t end = bytes_.find('\n', position_);
    if (end == std::string_view::npos) {
        // Counts the unfinished line so that Fail reports its number.
        ++number_;
        return Fail("the file ends in the middle of a line");
    }
    line = bytes_.substr(position_, end - position_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    position_ = end + 1;
    ++number_;
    return true;
}

bool TextLines::Fail(const std::string& what) {
    // An earlier error wins, so a caller may call Fail after a failed Next without hiding the
    // cause.
    if (error_.empty()) error_ = "line " + std::to_string(number_) + ": " + what;
    return false;
}

bool TextLines::AtEndAfter(const std::string& what) {
    if (AtEnd()) return true;
    // The surplus text starts on the line after the last one read.
    ++number_;
    return Fail("text after " + what);
}
