#pragma once
// Walks the lines of a page as they are read from its stream, and words the
// reader's errors with the line they arose on. A line ends in LF, with or
// without a CR before it; a last line without its LF means the page was cut
// short. Only the line being looked at is held, so a page of any length is
// read in bounded memory.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

class TextLines {
  public:
    explicit TextLines(std::istream& in) : in_(in) {}

    // The next line without its line end, valid until the next call. At the
    // end of the page this fails with "the file ends <where>"; a line cut
    // short or longer than any line kitsplay writes fails too.
    bool Next(std::string_view& line, const std::string& where);

    // The next piece of a copied shape text: at most kShapePiece characters
    // of a line, the way the board editor and kitsplay read shape texts.
    // Each piece counts as a line of its own for the shape's rules; errors
    // name the line the piece belongs to.
    bool NextPiece(std::string_view& piece, const std::string& where);

    // Records "line N: what" for the line last read; returns false.
    bool Fail(const std::string& what);

    // True at the end of the page; otherwise fails with "text after <what>".
    bool AtEndAfter(const std::string& what);

    const std::string& error() const { return error_; }

    static constexpr std::size_t kShapePiece = 79;

  private:
    bool AtEnd();
    // A piece ends at kShapePiece characters, a line longer than any line
    // kitsplay writes is an error.
    bool Take(bool piece, std::string_view& line, const std::string& where);
    // Reads on until `wanted` bytes are held past the read position or the
    // page ends.
    void Fill(std::size_t wanted);

    std::istream& in_;
    std::string held_;
    std::size_t position_ = 0;
    std::size_t number_ = 0;
    bool line_open_ = false; // the last piece did not end its line
    std::string error_;
};
