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
    ShapeCopier(LibraryReader& library, std::string& text) : library_(library), text_(text) {
        text_.clear();
    }

    // Reads the next piece and copies it. False at the end of the file and
    // for a line that the end of the file cuts short.
    bool CopyNext() { return ReadNext() && !LineCut(); }
    // Reads the next piece straight onto the end of the shape's text, where
    // it is scanned, so that its bytes are moved only once. False at the end
    // of the file.
    bool ReadNext() {
        start_ = text_.size();
        return library_.AppendLine(text_, kPieceMax) > 0;
    }
    // The piece just read lacks its line end because the file ends there.
    bool LineCut() { return text_.back() != '\n' && library_.AtEnd(); }
    // Takes the piece just read out of the text again.
    void Drop() { text_.resize(start_); }
    void WriteText(const char* text) { text_ += text; }
    // The piece just read, up to the end of the text. It may hold NUL
    // bytes; the scans stop at the first, as they would at its end.
    const char* piece() const { return text_.c_str() + start_; }
    bool Has(char c) const { return std::strchr(piece(), c) != nullptr; }

  private:
    LibraryReader& library_;
    std::string& text_;
    size_t start_ = 0;
};

// Returns at the end of the shape, true when the shape is whole; extent and
// pins collect what was seen.
bool CopySections(ShapeCopier& copier, ShapeExtent& extent, int16_t& pins) {
    for (int header = 0; header < 3; ++header)
        if (!copier.CopyNext()) return false;
    // The search for the outline's end goes on where the scan stopped.
    const char* scanned;
    do {
        if (!copier.CopyNext()) return false;
        scanned = ScanOutlineLine(copier.piece(), extent);
    } while (!std::strchr(scanned, ';'));
    do {
        if (!copier.CopyNext()) return false;
        if (ScanPadLine(copier.piece(), extent)) pins = static_cast<int16_t>(pins + 1);
    } while (!copier.Has(';'));
    do {
        if (!copier.CopyNext()) return false;
        ScanArcLine(copier.piece(), extent);
    } while (!copier.Has(';'));
    // An attribute section that the end of the file or a line that is no
    // attribute ends is closed here, so that the definition is complete in
    // the design.
    for (;;) {
        if (!copier.ReadNext()) {
            copier.WriteText(";\r\n");
            return true;
        }
        if (copier.LineCut()) return false;
        if (!copier.Has('=') && !copier.Has(';')) {
            copier.Drop();
            copier.WriteText(";\r\n");
            return true;
        }
        if (copier.Has(';')) return true;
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
