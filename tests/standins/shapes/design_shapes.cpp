/*
 * Cuts a design's text into named shapes in one forward pass. DesignShapes goes line by line to a
 * "*S" mark, then lends its reader to ShapeText, which takes the body in bounded pieces and leaves
 * the reader at the first character it did not use. Both move the same position, so the search for
 * the next mark goes on where the shape ended.
 */
#include "design_shapes.h"

#include <algorithm>

namespace {

constexpr size_t kPieceMax = 79;
constexpr char kShapeMark[] = "*S";

class DesignReader {
  public:
    explicit DesignReader(const std::string& text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    size_t Position() const { return at_; }

    // The next piece of at most kPieceMax characters, through its line feed.
    std::string Piece() {
        const size_t limit = std::min(text_.size(), at_ + kPieceMax);
        const size_t feed = text_.find('\n', at_);
        // From position 0, a feed at 78 still fits and makes a piece of 79 characters; one at 79
        // becomes the next piece by itself.
        const size_t end = feed != std::string::npos && feed < limit ? feed + 1 : limit;
        std::string piece = text_.substr(at_, end - at_);
        at_ = end;
        return piece;
    }
    // The rest of the current line, through its line feed.
    std::string Line() {
        const size_t feed = text_.find('\n', at_);
        const size_t end = feed == std::string::npos ? text_.size() : feed + 1;
        std::string line = text_.substr(at_, end - at_);
        at_ = end;
        return line;
    }
    void Back(size_t position) { at_ = position; }

  private:
    // Only a reference, so the design text must outlive the reader.
    const std::string& text_;
    size_t at_ = 0;
};

bool Holds(const std::string& piece, char c) {
    return piece.find(c) != std::string::npos;
}

std::string WithoutLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// Reads one shape's text after its "*S" line; the end of the text ends it.
std::string ShapeText(DesignReader& reader) {
    std::string text;
    for (int header = 0; header < 3 && !reader.AtEnd(); ++header)
        text += reader.Piece();
    for (int section = 0; section < 3; ++section) {
        while (!reader.AtEnd()) {
            const std::string piece = reader.Piece();
            text += piece;
            if (Holds(piece, ';')) break;
        }
    }
    while (!reader.AtEnd()) {
        const size_t start = reader.Position();
        const std::string piece = reader.Piece();
        if (!Holds(piece, '=') && !Holds(piece, ';')) {
            // Stepping back leaves this piece, perhaps the next "*S" line, for DesignShapes to
            // find; otherwise that shape would be lost.
            reader.Back(start);
            text += ";\r\n";
            break;
        }
        text += piece;
        if (Holds(piece, ';')) break;
    }
    return text;
}

} // namespace

std::vector<NamedShape> DesignShapes(const std::string& design) {
    std::vector<NamedShape> shapes;
    DesignReader reader(design);
    while (!reader.AtEnd()) {
        const std::string line = reader.Line();
        if (line.compare(0, 2, kShapeMark) != 0) continue;
        NamedShape shape{WithoutLineEnd(line.substr(2)), ShapeText(reader)};
        // The outline's body has been read by now, so dropping it here still moves the reader past
        // it.
        if (shape.name != kBoardOutlineShape) shapes.push_back(std::move(shape));
    }
    return shapes;
}
