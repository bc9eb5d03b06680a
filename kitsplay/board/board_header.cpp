/*
 * Builds the fixed text that opens a board design and writes it to the design file. Only the page
 * line depends on the arguments. The rest comes from the technology tables, whose row ranges are
 * expanded to one line per row, and is built once and reused. The pad tables are written three
 * times, the second and third with extra rows merged in by row number.
 */
#include "board/board_header.h"

#include "board/technology_tables.h"
#include "support/decimal_text.h"
#include "support/write_text.h"

namespace {

void AppendPadRow(std::string& out, const char* tag, int row, const int16_t (&values)[5]) {
    out += tag;
    out += ' ';
    AppendNumbers(out, {row, values[0], values[1], values[2], values[3], values[4]}, ", ");
    out += ", 0, 0, 0, 0\n";
}

// extra_column: 0 for the table without the extra rows, 1 or 2 for the
// tables that merge them in with their own values.
void AppendPadTable(std::string& out, const char* tag, int extra_column) {
    // Starting at the end of the extra rows makes the lambda below write nothing, so the first
    // table needs no separate loop.
    int extra = extra_column == 0 ? kExtraPadRowCount : 0;
    // The index only moves forward, so each extra row is written once. This relies on both tables
    // being in increasing row order.
    auto append_extras_below = [&](int limit) {
        for (; extra < kExtraPadRowCount && kExtraPadRows[extra].row < limit; ++extra) {
            const ExtraPadRow& row = kExtraPadRows[extra];
            AppendPadRow(out, tag, row.row, extra_column == 1 ? row.t1_values : row.t2_values);
        }
    };
    for (int i = 0; i < kPadRowCount; ++i) {
        const PadRow& pad = kPadRows[i];
        // Extra rows that belong before this range go out first. With ranges 1 to 3 and 6 to 8, an
        // extra row 5 is written between rows 3 and 6.
        append_extras_below(pad.first_row);
        for (int row = pad.first_row; row <= pad.last_row; ++row)
            AppendPadRow(out, tag, row, pad.values);
    }
    // Writes the extra rows that lie beyond the last range.
    append_extras_below(INT16_MAX);
}

// Everything after the page line; the same for every design.
std::string FixedTail() {
    std::string out = "(|)\n0, 0\n240 0 0 15 30 1\n";
    for (int pair = 0; pair < 16; ++pair)
        out += "1 2 ";
    out += "\n";
    for (int i = 1; i <= 32; ++i) {
        out += "65535 ";
        if (i % 6 != 0) out += "\n";
    }
    out += "\n*TP ffffffff\n";
    for (int i = 0; i < kTtRowCount; ++i) {
        for (int row = kTtRows[i].first_row; row <= kTtRows[i].last_row; ++row) {
            out += "*TT ";
            AppendNumbers(out, {row, kTtRows[i].first, kTtRows[i].second}, ", ");
            out += '\n';
        }
    }
    out += "*TC 2 48\n";
    for (int i = 0; i < kTdRowCount; ++i) {
        for (int row = kTdRows[i].first_row; row <= kTdRows[i].last_row; ++row) {
            out += "*TD ";
            AppendNumbers(out, {row, kTdRows[i].value}, ", ");
            out += '\n';
        }
    }
    AppendPadTable(out, "*T0", 0);
    AppendPadTable(out, "*T1", 1);
    AppendPadTable(out, "*T2", 2);
    out += "*TS H 0 0\r\n\r\n";
    return out;
}

} // namespace

std::string FormatBoardHeader(int32_t half_width, int32_t half_height) {
    // Built on the first call and kept, so later calls format only the page line.
    static const std::string tail = FixedTail();
    // Negated in 64 bits so that no half overflows.
    std::string page = std::to_string(half_width) + ", " + std::to_string(half_height) + ", " +
                       std::to_string(-static_cast<int64_t>(half_width)) + ", " +
                       std::to_string(-static_cast<int64_t>(half_height)) + ", 30, 3, 1, 2;\n";
    return std::string("*P PCB\n4 80\n") + page + tail;
}

void WriteBoardHeader(std::FILE* design, int32_t half_width, int32_t half_height) {
    std::string header = FormatBoardHeader(half_width, half_height);
    WriteText(design, header);
}
