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
    ShapeCopier(LibraryReader& library, std::string& text) : library_(library), text_(text) {
        text_.clear();
    }

    // Reads the next piece and copies it. False at the end of the file and
    // for a line that the end of the file cuts short.
    bool CopyNext() {
        if (!ReadNext() || LineCut()) return false;
        Write();
        return true;
    }
    bool ReadNext() { return ReadPiece(library_, piece_); }
    // The piece just read lacks its line end because the file ends there.
    bool LineCut() { return piece_.text[piece_.length - 1] != '\n' && library_.AtEnd(); }
    void Write() { text_.append(piece_.text, piece_.length); }
    void WriteText(const char* text) { text_ += text; }
    const LinePiece& piece() const { return piece_; }

  private:
    LibraryReader& library_;
    LinePiece piece_;
    std::string& text_;
};

// Returns at the end of the shape, true when the shape is whole; extent and
// pins collect what was seen.
bool CopySections(ShapeCopier& copier, ShapeExtent& extent, int16_t& pins) {
    for (int header = 0; header < 3; ++header)
        if (!copier.CopyNext()) return false;
    do {
        if (!copier.CopyNext()) return false;
        ScanOutlineLine(copier.piece().text, extent);
    } while (!copier.piece().Has(';'));
    do {
        if (!copier.CopyNext()) return false;
        if (ScanPadLine(copier.piece().text, extent)) pins = static_cast<int16_t>(pins + 1);
    } while (!copier.piece().Has(';'));
    do {
        if (!copier.CopyNext()) return false;
        ScanArcLine(copier.piece().text, extent);
    } while (!copier.piece().Has(';'));
    // An attribute section that the end of the file or a line that is no
    // attribute ends is closed here, so that the definition is complete in
    // the design.
    for (;;) {
        if (!copier.ReadNext()) {
            copier.WriteText(";\r\n");
            return true;
        }
        if (copier.LineCut()) return false;
        if (!copier.piece().Has('=') && !copier.piece().Has(';')) {
            copier.WriteText(";\r\n");
            return true;
        }
        copier.Write();
        if (copier.piece().Has(';')) return true;
    }
}

} // namespace

bool CopyShape(PartEntry& entry, LibraryReader& library, std::FILE* temp, std::string& text) {
    ShapeCopier copier(library, text);
    ShapeExtent extent;
    int16_t pins = 0;
    const bool whole = CopySections(copier, extent, pins);
    entry.xmin = extent.xmin;
    entry.ymin = extent.ymin;
    entry.xmax = extent.xmax;
    entry.ymax = extent.ymax;
    entry.pin_count = pins;
    if (!whole) return false;
    // Nothing of a shape reaches the file before the shape has proved whole.
    std::fputs("*S", temp);
    std::fputs(entry.name, temp);
    std::fputs("\r\n", temp);
    WriteText(temp, text);
    return true;
}
