#include "board/shape_copy.h"

#include <cstring>

#include "board/shape_lines.h"
#include "front/part_table.h"

namespace {

// Long lines are handled in pieces of at most 79 characters; every piece
// counts as a line of its own.
constexpr size_t kPieceMax = 79;

struct LinePiece {
    char text[kPieceMax + 1];
    size_t length;

    bool Has(char c) const { return std::strchr(text, c) != nullptr; }
};

// One piece, up to and including its line feed. False at the end of the file.
// The text may hold NUL bytes: the terminator that the read appends is the
// last NUL in the buffer, as the buffer was filled with line feeds before and
// a line feed can only end the piece.
bool ReadPiece(std::FILE* file, LinePiece& piece) {
    std::memset(piece.text, '\n', sizeof(piece.text));
    if (!std::fgets(piece.text, sizeof(piece.text), file)) {
        piece.text[0] = '\0';
        piece.length = 0;
        return false;
    }
    size_t end = kPieceMax;
    while (piece.text[end] != '\0')
        --end;
    piece.length = end;
    return true;
}

class ShapeCopier {
  public:
    ShapeCopier(std::FILE* library, std::FILE* temp) : library_(library), temp_(temp) {}

    // Reads the next piece and copies it. False at the end of the file.
    bool CopyNext() {
        if (!ReadNext()) return false;
        Write();
        return true;
    }
    bool ReadNext() { return ReadPiece(library_, piece_); }
    void Write() { std::fwrite(piece_.text, 1, piece_.length, temp_); }
    void WriteText(const char* text) { std::fputs(text, temp_); }
    const LinePiece& piece() const { return piece_; }

  private:
    std::FILE* library_;
    std::FILE* temp_;
    LinePiece piece_;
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

void CopyShape(int slot, std::FILE* library, std::FILE* temp) {
    ShapeCopier copier(library, temp);
    ShapeExtent extent;
    int16_t pins = 0;
    CopySections(copier, extent, pins);
    PartEntry& entry = PartTable[slot];
    entry.xmin = extent.xmin;
    entry.ymin = extent.ymin;
    entry.xmax = extent.xmax;
    entry.ymax = extent.ymax;
    entry.pin_count = pins;
}
