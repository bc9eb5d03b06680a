#include "schematic/symbol_format.h"

#include <charconv>
#include <initializer_list>

namespace {

// Records one per line: "," ends every line but the last, ";" the last one,
// and an empty list is a line holding only ";".
template <typename Record, typename Format>
void AppendList(std::string& out, const std::vector<Record>& records, Format format) {
    for (size_t i = 0; i < records.size(); ++i) {
        format(out, records[i]);
        out += i + 1 < records.size() ? ",\r\n" : ";\r\n";
    }
    if (records.empty()) out += ";\r\n";
}

// At most eight numbers at a time.
void AppendNumbers(std::string& out, std::initializer_list<int> values, char separator) {
    char text[8 * 12];
    char* end = text;
    for (int value : values) {
        if (end != text) *end++ = separator;
        end = std::to_chars(end, text + sizeof(text), value).ptr;
    }
    out.append(text, end);
}

} // namespace

std::string FormatSymbolBlock(const std::string& name, const SymbolRecord& record) {
    std::string out;
    // Room for the longest numbers, so that the text grows only once.
    out.reserve(32 + name.size() + 12 * record.points.size() + 30 * record.four_values.size() +
                60 * record.eight_values.size() + 140 * record.attributes.size());
    out += "*S" + name + "\r\n";
    AppendNumbers(out, {record.x_extent, record.y_extent}, ' ');
    out += "\r\n";

    for (size_t i = 0; i < record.points.size(); ++i) {
        if (i != 0) out += ',';
        AppendNumbers(out, {record.points[i].x, record.points[i].y}, ',');
    }
    out += ";\r\n";

    AppendList(out, record.four_values, [](std::string& line, const FourValueRecord& r) {
        AppendNumbers(line, {r.a, r.b, r.x, r.y}, ',');
    });
    AppendList(out, record.eight_values, [](std::string& line, const EightValueRecord& r) {
        AppendNumbers(line, {r.w[0], r.w[1], r.w[2], r.w[3], r.w[4], r.c[0], r.c[1], r.c[2]}, ',');
    });

    for (const AttributeRecord& r : record.attributes) {
        AppendNumbers(out, {r.w[0], r.w[1], r.w[2], r.w[3], r.w[4], r.b1, r.b2}, ' ');
        out += ' ' + r.name + '=' + r.value + "\r\n";
    }
    if (record.attributes.empty()) out += "\r\n";
    out += ";\r\n";
    return out;
}
