/*
 * Cuts lines or pieces out of a stream through a buffer filled in blocks. Take serves both kinds:
 * it looks for the line feed, reads on while there is none, and moves the read position past what
 * it returns. The first error is kept and makes each later Take fail at once, so callers can pass
 * false upwards and fetch the message at the end.
 */
#include "kitsview/text_lines.h"

#include "kitsview/page_limits.h"

namespace {

constexpr std::size_t kReadBlock = 1 << 16;

} // namespace

void TextLines::Fill(std::size_t wanted) {
    if (held_.size() - position_ >= wanted) return;
    // Dropping the used front moves the text, which is why a view handed out earlier does not
    // survive the next call.
    held_.erase(0, position_);
    position_ = 0;
    char block[kReadBlock];
    while (held_.size() < wanted && in_) {
        in_.read(block, sizeof block);
        held_.append(block, static_cast<std::size_t>(in_.gcount()));
    }
}

bool TextLines::AtEnd() {
    Fill(1);
    return position_ >= held_.size();
}

// The longest line or piece counts the line feed: a piece is what a read
// into a buffer of kShapePiece + 1 characters takes.
bool TextLines::Take(bool piece, std::string_view& line, const std::string& where) {
    if (!error_.empty()) return false;
    const std::size_t longest = piece ? kShapePiece : kLongestLine;
    std::size_t feed = held_.find('\n', position_);
    while (feed == std::string::npos && held_.size() - position_ < longest && in_) {
        // The bytes already searched are skipped. The count is relative to position_, which Fill
        // may reset to 0.
        const std::size_t searched = held_.size() - position_;
        Fill(searched + kReadBlock);
        feed = held_.find('\n', position_ + searched);
    }
    if (in_.bad()) return Fail("the page cannot be read");
    const std::size_t held = held_.size() - position_;
    const bool starts_line = !line_open_;
    if (starts_line && held > 0) ++number_;
    std::size_t length = 0;
    // The line feed counts: 78 characters with it fill a piece of 79, while a line of 79 gives a
    // full piece and then an empty one.
    if (feed != std::string::npos && feed - position_ < longest) {
        length = feed - position_ + 1;
    } else if (held >= longest) {
        if (!piece) return Fail("the line is longer than any line kitsplay writes");
        length = longest;
    } else if (held == 0 && starts_line) {
        error_ = "the file ends " + where;
        return false;
    } else {
        return Fail("the file ends in the middle of a line");
    }
    line = std::string_view(held_).substr(position_, length);
    position_ += length;
    line_open_ = line.back() != '\n';
    if (!line_open_) line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

bool TextLines::Next(std::string_view& line, const std::string& where) {
    return Take(false, line, where);
}

bool TextLines::NextPiece(std::string_view& piece, const std::string& where) {
    return Take(true, piece, where);
}

bool TextLines::Fail(const std::string& what) {
    if (error_.empty()) error_ = "line " + std::to_string(number_) + ": " + what;
    return false;
}

bool TextLines::AtEndAfter(const std::string& what) {
    if (AtEnd()) return true;
    ++number_;
    return Fail("text after " + what);
}
