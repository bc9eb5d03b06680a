#include "schematic/symbol_format.h"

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

void AppendNumbers(std::string& out, std::initializer_list<int> values, char separator) {
    bool first = true;
    for (int value : values) {
        if (!first) out += separator;
        out += std::to_string(value);
        first = false;
    }
}

} // namespace

std::string FormatSymbolBlock(const std::string& name, const SymbolRecord& record) {
    std::string out = "*S" + name + "\r\n";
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
