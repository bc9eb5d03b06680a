#include "schematic/symbol_format.h"

#include <algorithm>

#include "support/decimal_text.h"

namespace {

// The block's text, handed over whenever a piece is full.
class Pieces {
  public:
    // Room for a block of expected bytes, or for one piece of a larger one,
    // so that the text grows only once.
    Pieces(const std::function<bool(const std::string&)>& emit, size_t expected) : emit_(emit) {
        text.reserve(std::min(expected, kSymbolPieceSize + 1024));
    }
    // After each line or list element: false once emit has failed.
    bool Next() { return text.size() < kSymbolPieceSize || Flush(); }
    bool Flush() {
        const bool written = emit_(text);
        text.clear();
        return written;
    }

    std::string text;

  private:
    const std::function<bool(const std::string&)>& emit_;
};

// Records one per line: "," ends every line but the last, ";" the last one,
// and an empty list is a line holding only ";".
template <typename Record>
bool AppendList(Pieces& out, const std::vector<Record>& records,
                void (*format)(std::string&, const Record&)) {
    for (size_t i = 0; i < records.size(); ++i) {
        format(out.text, records[i]);
        out.text += i + 1 < records.size() ? ",\r\n" : ";\r\n";
        if (!out.Next()) return false;
    }
    if (records.empty()) out.text += ";\r\n";
    return true;
}

void AppendFourValues(std::string& line, const FourValueRecord& r) {
    AppendNumbers(line, {r.a, r.b, r.x, r.y}, ",");
}

void AppendEightValues(std::string& line, const EightValueRecord& r) {
    AppendNumbers(line, {r.w[0], r.w[1], r.w[2], r.w[3], r.w[4], r.c[0], r.c[1], r.c[2]}, ",");
}

} // namespace

bool FormatSymbolBlock(const std::string& name, const SymbolRecord& record,
                       const std::function<bool(const std::string&)>& emit) {
    // The longest numbers of each line.
    Pieces out(emit, 32 + name.size() + 12 * record.points.size() + 30 * record.four_values.size() +
                         60 * record.eight_values.size() + 140 * record.attributes.size());
    out.text += "*S" + name + "\r\n";
    AppendNumbers(out.text, {record.x_extent, record.y_extent}, " ");
    out.text += "\r\n";

    for (size_t i = 0; i < record.points.size(); ++i) {
        if (i != 0) out.text += ',';
        AppendNumbers(out.text, {record.points[i].x, record.points[i].y}, ",");
        if (!out.Next()) return false;
    }
    out.text += ";\r\n";

    if (!AppendList(out, record.four_values, AppendFourValues)) return false;
    if (!AppendList(out, record.eight_values, AppendEightValues)) return false;

    for (const AttributeRecord& r : record.attributes) {
        AppendNumbers(out.text, {r.w[0], r.w[1], r.w[2], r.w[3], r.w[4], r.b1, r.b2}, " ");
        out.text += ' ' + r.name + '=' + r.value + "\r\n";
        if (!out.Next()) return false;
    }
    if (record.attributes.empty()) out.text += "\r\n";
    out.text += ";\r\n";
    return out.Flush();
}
