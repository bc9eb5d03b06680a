#include "board/shape_copy.h"

#include <cstring>
#include <string>

#include "board/shape_lines.h"
#include "support/write_text.h"

namespace {

// Long lines are handled in pieces of at most 79 characters; every piece
// counts as a line of its own.
constexpr size_t kPieceMax = 79;

class ShapeCopier {
  public:
    ShapeCopier(LibraryReader& library, std::FILE* temp, std::string& text)
        : library_(library), temp_(temp), text_(text) {
        text_.clear();
    }

    // Reads the next piece and copies it: straight onto the end of the
    // shape's text, where it is scanned, so that its bytes are moved only
    // once. False at the end of the file.
    bool ReadNext() {
        start_ = text_.size();
        return library_.AppendLine(text_, kPieceMax) > 0;
    }
    // Takes the piece just read out of the text again.
    void Drop() { text_.resize(start_); }
    void WriteText(const char* text) { text_ += text; }
    // The piece just read, up to the end of the text. It may hold NUL
    // bytes; the scans stop at the first, as they would at its end.
    const char* piece() const { return text_.c_str() + start_; }
    bool Has(char c) const { return std::strchr(piece(), c) != nullptr; }
    // The shape's text goes to the file in one piece.
    void Finish() { ::WriteText(temp_, text_); }

  private:
    LibraryReader& library_;
    std::FILE* temp_;
    std::string& text_;
    size_t start_ = 0;
};

// Returns at the end of the shape; extent and pins collect what was seen.
void CopySections(ShapeCopier& copier, ShapeExtent& extent, int16_t& pins) {
    for (int header = 0; header < 3; ++header)
        if (!copier.ReadNext()) return;
    // The search for the outline's end goes on where the scan stopped.
    const char* scanned;
    do {
        if (!copier.ReadNext()) return;
        scanned = ScanOutlineLine(copier.piece(), extent);
    } while (!std::strchr(scanned, ';'));
    do {
        if (!copier.ReadNext()) return;
        if (ScanPadLine(copier.piece(), extent)) pins = static_cast<int16_t>(pins + 1);
    } while (!copier.Has(';'));
    do {
        if (!copier.ReadNext()) return;
        ScanArcLine(copier.piece(), extent);
    } while (!copier.Has(';'));
    // A shape without attribute lines is closed here instead.
    for (;;) {
        if (!copier.ReadNext()) return;
        if (!copier.Has('=') && !copier.Has(';')) {
            copier.Drop();
            copier.WriteText(";\r\n");
            return;
        }
        if (copier.Has(';')) return;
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
