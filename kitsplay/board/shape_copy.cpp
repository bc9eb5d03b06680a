#include "board/shape_copy.h"

#include <cstring>
#include <string_view>

#include "board/shape_lines.h"

namespace {

// Long lines are handled in pieces of at most 79 characters; every piece
// counts as a line of its own.
constexpr size_t kPieceMax = 79;
// Whether c comes in text before its NUL. The rest of a line that a scan
// leaves is short: a loop of its own beats a call.
bool Holds(const char* text, char c) {
    for (; *text; ++text)
        if (*text == c) return true;
    return false;
}

// The shape is scanned piece by piece where the reader holds it; what the
// design takes of it is a stretch of the library, noted by its ends.
class ShapeCopier {
  public:
    explicit ShapeCopier(LibraryReader& library)
        : library_(library), start_(library.Position()), end_(start_) {}

    // Reads the next piece and takes it. False at the end of the file and
    // for a line that the end of the file cuts short.
    bool CopyNext() { return ReadNext() && !LineCut(); }
    // Reads the next piece and takes it. False at the end of the file.
    bool ReadNext() {
        piece_start_ = end_;
        const std::string_view piece = library_.NextPiece(kPieceMax);
        if (piece.empty()) return false;
        ends_line_ = piece.back() == '\n';
        end_ += static_cast<uint32_t>(piece.size());
        std::memcpy(piece_, piece.data(), piece.size());
        piece_[piece.size()] = '\0';
        return true;
    }
    // The piece just read lacks its line end because the file ends there.
    bool LineCut() { return !ends_line_ && library_.AtEnd(); }
    // Gives the piece just read back: it is no part of the shape.
    void Drop() { end_ = piece_start_; }
    // The piece just read. It may hold NUL bytes; the scans stop at the
    // first, as they would at its end.
    const char* piece() const { return piece_; }
    bool Has(char c) const { return Holds(piece_, c); }

    uint32_t start() const { return start_; }
    uint32_t length() const { return end_ - start_; }

  private:
    LibraryReader& library_;
    const uint32_t start_;
    uint32_t end_, piece_start_ = 0;
    bool ends_line_ = false;
    char piece_[kPieceMax + 1];
};

// Returns at the end of the shape, true when the shape is whole; extent and
// pins collect what was seen, closed tells whether the attribute section
// needs its end added.
bool CopySections(ShapeCopier& copier, ShapeExtent& extent, int16_t& pins, bool& closed) {
    for (int header = 0; header < 3; ++header)
        if (!copier.CopyNext()) return false;
    // The search for a section's end goes on where the scan stopped.
    do {
        if (!copier.CopyNext()) return false;
    } while (!Holds(ScanOutlineLine(copier.piece(), extent), ';'));
    for (;;) {
        if (!copier.CopyNext()) return false;
        const PadLine line = ScanPadLine(copier.piece(), extent);
        if (line.pad) pins = static_cast<int16_t>(pins + 1);
        if (Holds(line.scanned, ';')) break;
    }
    do {
        if (!copier.CopyNext()) return false;
    } while (!Holds(ScanArcLine(copier.piece(), extent), ';'));
    // An attribute section that the end of the file or a line that is no
    // attribute ends is closed here, so that the definition is complete in
    // the design.
    for (;;) {
        if (!copier.ReadNext()) {
            closed = true;
            return true;
        }
        if (copier.LineCut()) return false;
        if (!copier.Has('=') && !copier.Has(';')) {
            copier.Drop();
            closed = true;
            return true;
        }
        if (copier.Has(';')) return true;
    }
}

} // namespace

ShapeScan ScanShape(LibraryReader& library) {
    ShapeCopier copier(library);
    ShapeScan scan;
    scan.whole = CopySections(copier, scan.extent, scan.pins, scan.closed);
    scan.start = copier.start();
    scan.length = copier.length();
    return scan;
}

bool KeepShape(PartEntry& entry, const ShapeScan& scan, PartTexts& definitions) {
    entry.xmin = scan.extent.xmin;
    entry.ymin = scan.extent.ymin;
    entry.xmax = scan.extent.xmax;
    entry.ymax = scan.extent.ymax;
    entry.pin_count = scan.pins;
    if (!scan.whole) return false;
    // Nothing of a shape is kept before the shape has proved whole.
    definitions.Add("*S");
    definitions.Add(entry.name);
    definitions.Add("\r\n");
    definitions.AddFromLibrary(scan.start, scan.length);
    if (scan.closed) definitions.Add(";\r\n");
    return true;
}
