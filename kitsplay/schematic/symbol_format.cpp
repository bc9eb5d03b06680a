#include "schematic/symbol_format.h"

#include <cstring>

#include "support/decimal_text.h"

namespace {

using Emit = std::function<bool(std::string_view)>;

// The block's text, built in a buffer of fixed size and handed over whenever
// a piece is full: a block of megabytes costs no more memory than a small
// one, and no text grows.
class Pieces {
  public:
    explicit Pieces(const Emit& emit) : emit_(emit) {}

    void Numbers(std::initializer_list<int32_t> numbers, std::string_view separator) {
        MakeRoom(NumbersRoom(numbers.size(), separator));
        end_ = WriteNumbers(end_, numbers, separator);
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
    void Char(char c) {
        MakeRoom(1);
        *end_++ = c;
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

// Records one per line: "," ends every line but the last, ";" the last one,
// and an empty list is a line holding only ";".
template <typename Record>
bool AppendList(Pieces& out, const std::vector<Record>& records,
                void (*format)(Pieces&, const Record&)) {
    for (size_t i = 0; i < records.size(); ++i) {
        format(out, records[i]);
        out.Text(i + 1 < records.size() ? ",\r\n" : ";\r\n");
        if (!out.Next()) return false;
    }
    if (records.empty()) out.Text(";\r\n");
    return true;
}

void AppendFourValues(Pieces& out, const FourValueRecord& r) {
    out.Numbers({r.a, r.b, r.x, r.y}, ",");
}

void AppendEightValues(Pieces& out, const EightValueRecord& r) {
    out.Numbers({r.w[0], r.w[1], r.w[2], r.w[3], r.w[4], r.c[0], r.c[1], r.c[2]}, ",");
}

} // namespace

bool FormatSymbolBlock(std::string_view name, const SymbolRecord& record, const Emit& emit) {
    Pieces out(emit);
    out.Text("*S");
    out.Text(name);
    out.Text("\r\n");
    out.Numbers({record.x_extent, record.y_extent}, " ");
    out.Text("\r\n");

    for (size_t i = 0; i < record.points.size(); ++i) {
        if (i != 0) out.Char(',');
        out.Numbers({record.points[i].x, record.points[i].y}, ",");
        if (!out.Next()) return false;
    }
    out.Text(";\r\n");

    if (!AppendList(out, record.four_values, AppendFourValues)) return false;
    if (!AppendList(out, record.eight_values, AppendEightValues)) return false;

    for (const AttributeRecord& r : record.attributes) {
        out.Numbers({r.w[0], r.w[1], r.w[2], r.w[3], r.w[4], r.b1, r.b2}, " ");
        out.Char(' ');
        out.Text(r.name);
        out.Char('=');
        out.Text(r.value);
        out.Text("\r\n");
        if (!out.Next()) return false;
    }
    if (record.attributes.empty()) out.Text("\r\n");
    out.Text(";\r\n");
    return out.Flush();
}
