#include "board/shape_copy.h"

#include <cstring>
#include <string>

#include "board/shape_lines.h"
#include "support/write_text.h"

namespace {

// Long lines are handled in pieces of at most 79 characters; every piece
// counts as a line of its own.
constexpr size_t kPieceMax = 79;

struct LinePiece {
    char text[kPieceMax + 1];
    size_t length;

    bool Has(char c) const { return std::strchr(text, c) != nullptr; }
};

// One piece, up to and including its line feed. False at the end of the
// file. The text may hold NUL bytes; the scans stop at the first, as they
// would at the end of the piece.
bool ReadPiece(LibraryReader& file, LinePiece& piece) {
    piece.length = file.ReadLine(piece.text, sizeof(piece.text));
    return piece.length > 0;
}

class ShapeCopier {
  public:
    ShapeCopier(LibraryReader& library, std::FILE* temp, std::string& text)
        : library_(library), temp_(temp), text_(text) {
        text_.clear();
    }

    // Reads the next piece and copies it. False at the end of the file.
    bool CopyNext() {
        if (!ReadNext()) return false;
        Write();
        return true;
    }
    bool ReadNext() { return ReadPiece(library_, piece_); }
    void Write() { text_.append(piece_.text, piece_.length); }
    void WriteText(const char* text) { text_ += text; }
    const LinePiece& piece() const { return piece_; }
    // The shape's text goes to the file in one piece.
    void Finish() { ::WriteText(temp_, text_); }

  private:
    LibraryReader& library_;
    std::FILE* temp_;
    LinePiece piece_;
    std::string& text_;
};

// Returns at the end of the shape; extent and pins collect what was seen.
void CopySections(ShapeCopier& copier, ShapeExtent& extent, int16_t& pins) {
    for (int header = 0; header < 3; ++header)
        if (!copier.CopyNext()) return;
    do {
        if (!copier.CopyNext()) return;
        ScanOutlineLine(copier.piece().text, extent);
    } while (!copier.piece().Has(';'));
    do {
        if (!copier.CopyNext()) return;
        if (ScanPadLine(copier.piece().text, extent)) pins = static_cast<int16_t>(pins + 1);
    } while (!copier.piece().Has(';'));
    do {
        if (!copier.CopyNext()) return;
        ScanArcLine(copier.piece().text, extent);
    } while (!copier.piece().Has(';'));
    // A shape without attribute lines is closed here instead.
    for (;;) {
        if (!copier.ReadNext()) return;
        if (!copier.piece().Has('=') && !copier.piece().Has(';')) {
            copier.WriteText(";\r\n");
            return;
        }
        copier.Write();
        if (copier.piece().Has(';')) return;
    }
}

} // namespace

void CopyShape(PartEntry& entry, LibraryReader& library, std::FILE* temp, std::string& text) {
    ShapeCopier copier(library, temp, text);
    ShapeExtent extent;
    int16_t pins = 0;
    CopySections(copier, extent, pins);
    copier.Finish();
    entry.xmin = extent.xmin;
    entry.ymin = extent.ymin;
    entry.xmax = extent.xmax;
    entry.ymax = extent.ymax;
    entry.pin_count = pins;
}
