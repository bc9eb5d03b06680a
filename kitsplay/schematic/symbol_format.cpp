#include "schematic/symbol_format.h"

#include <algorithm>
#include <cstring>

#include "support/decimal_text.h"

namespace {

using Emit = std::function<bool(std::string_view)>;

// Room for one line of numbers and its ending: the longest is an
// eight-value element.
constexpr size_t kLineRoom = 8 * (kNumberTextMax + 1) + 3;

// The block's text, built in a buffer of fixed size and handed over whenever
// a piece is full: a block of megabytes costs no more memory than a small
// one, and no text grows.
class Pieces {
  public:
    explicit Pieces(const Emit& emit) : emit_(emit) {}

    // Where a line of up to kLineRoom bytes goes; Wrote takes its end.
    char* Line() {
        MakeRoom(kLineRoom);
        return end_;
    }
    void Wrote(char* end) { end_ = end; }
    // How many lines of up to kLineRoom bytes may follow one another before
    // the piece is looked at again: at least one, and never so many that
    // the piece grows past a line beyond its size.
    size_t LinesBeforeDue() const {
        const size_t size = Size();
        return size + kLineRoom >= kSymbolPieceSize ? 1 : (kSymbolPieceSize - size) / kLineRoom;
    }

    void Text(std::string_view text) {
        MakeRoom(text.size());
        // Only a text longer than the whole buffer goes by itself.
        if (text.size() > Room()) {
            HandOver(text);
            return;
        }
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
    }

    // After each line or list element: false once emit has failed.
    bool Next() {
        if (Size() >= kSymbolPieceSize) HandOver();
        return written_;
    }
    bool Flush() {
        HandOver();
        return written_;
    }

  private:
    // Room after a piece for the longest line of numbers and its texts.
    static constexpr size_t kCapacity = kSymbolPieceSize + 1024;
    static_assert(kLineRoom < kCapacity - kSymbolPieceSize);

    size_t Size() const { return static_cast<size_t>(end_ - buffer_); }
    size_t Room() const { return kCapacity - Size(); }
    void MakeRoom(size_t bytes) {
        if (bytes > Room()) HandOver();
    }
    void HandOver() {
        if (end_ != buffer_) HandOver({buffer_, Size()});
        end_ = buffer_;
    }
    void HandOver(std::string_view text) {
        if (written_) written_ = emit_(text);
    }

    const Emit& emit_;
    bool written_ = true;
    char buffer_[kCapacity];
    char* end_ = buffer_;
};

// A list element's line ending: "," on every line but the last, ";" there.
char* EndElement(char* at, bool last) {
    at[0] = last ? ';' : ',';
    at[1] = '\r';
    at[2] = '\n';
    return at + 3;
}

// Elements 0 to count - 1, each written by write at the end of the one
// before, of up to kLineRoom bytes each. The elements that fit go in runs,
// the piece looked at once a run, not after each. False once emit has
// failed.
template <typename Write> bool WriteRuns(Pieces& out, size_t count, Write write) {
    for (size_t i = 0; i < count;) {
        const size_t end = i + std::min(count - i, out.LinesBeforeDue());
        char* at = out.Line();
        for (; i < end; ++i)
            at = write(at, i);
        out.Wrote(at);
        if (!out.Next()) return false;
    }
    return true;
}

// Records one per line, each written by format at the line's start: "," ends
// every line but the last, ";" the last one, and an empty list is a line
// holding only ";".
template <typename Record, typename Format>
bool WriteList(Pieces& out, const std::vector<Record>& records, Format format) {
    const size_t count = records.size();
    if (!WriteRuns(out, count, [&](char* at, size_t i) {
            return EndElement(format(at, records[i]), i + 1 == count);
        }))
        return false;
    if (count == 0) out.Text(";\r\n");
    return true;
}

} // namespace

bool FormatSymbolBlock(std::string_view name, const SymbolRecord& record, const Emit& emit) {
    Pieces out(emit);
    out.Text("*S");
    out.Text(name);
    out.Text("\r\n");
    out.Wrote(WriteNumbers(out.Line(), ' ', record.x_extent, record.y_extent));
    out.Text("\r\n");

    // The points on one line.
    if (!WriteRuns(out, record.points.size(), [&](char* at, size_t i) {
            if (i != 0) *at++ = ',';
            return WriteNumbers(at, ',', record.points[i].x, record.points[i].y);
        }))
        return false;
    out.Text(";\r\n");

    if (!WriteList(out, record.four_values, [](char* at, const FourValueRecord& r) {
            return WriteNumbers(at, ',', r.a, r.b, r.x, r.y);
        }))
        return false;
    if (!WriteList(out, record.eight_values, [](char* at, const EightValueRecord& r) {
            return WriteNumbers(at, ',', r.w[0], r.w[1], r.w[2], r.w[3], r.w[4], r.c[0], r.c[1],
                                r.c[2]);
        }))
        return false;

    for (const AttributeRecord& r : record.attributes) {
        char* const at =
            WriteNumbers(out.Line(), ' ', r.w[0], r.w[1], r.w[2], r.w[3], r.w[4], r.b1, r.b2);
        *at = ' ';
        out.Wrote(at + 1);
        out.Text(r.name);
        out.Text("=");
        out.Text(r.value);
        out.Text("\r\n");
        if (!out.Next()) return false;
    }
    if (record.attributes.empty()) out.Text("\r\n");
    out.Text(";\r\n");
    return out.Flush();
}
