#pragma once
// Walks the lines of a design file held in memory and words the reader's
// errors with the line they arose on. A line ends in LF, with or without a
// CR before it; a last line without its LF means the file was cut short.

#include <cstddef>
#include <string>
#include <string_view>

class TextLines {
  public:
    explicit TextLines(std::string_view bytes) : bytes_(bytes) {}

    // The next line without its line end. At the end of the text this fails
    // with "the file ends <where>"; a line cut short fails too.
    bool Next(std::string_view& line, const std::string& where);

    // Records "line N: what" for the line last read; returns false.
    bool Fail(const std::string& what);

    // True at the end of the text; otherwise fails with "text after <what>".
    bool AtEndAfter(const std::string& what);

    bool AtEnd() const { return position_ >= bytes_.size(); }
    const std::string& error() const { return error_; }

  private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t number_ = 0;
    std::string error_;
};
