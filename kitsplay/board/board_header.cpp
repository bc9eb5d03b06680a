#include "board/board_header.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "board/technology_tables.h"
#include "support/write_text.h"

namespace {

// A text made when the program is built: written to out, or, without one,
// only measured, so that its size is known before it is written. (Whether
// out is given is a flag of its own: some builds cannot compare the address
// of a constant with null while they build.)
class BuiltText {
  public:
    constexpr BuiltText() = default;
    constexpr explicit BuiltText(char* out) : out_(out), writes_(true) {}

    constexpr void Add(char c) {
        if (writes_) out_[size_] = c;
        ++size_;
    }
    constexpr void Add(std::string_view text) {
        for (const char c : text)
            Add(c);
    }
    // The numbers, none of them negative, with ", " between them.
    constexpr void AddNumbers(std::initializer_list<int> numbers) {
        bool first = true;
        for (const int number : numbers) {
            if (!first) Add(", ");
            first = false;
            char digits[10] = {};
            int count = 0;
            for (int rest = number; count == 0 || rest > 0; rest /= 10)
                digits[count++] = static_cast<char>('0' + rest % 10);
            while (count > 0)
                Add(digits[--count]);
        }
    }
    constexpr size_t size() const { return size_; }

  private:
    char* out_ = nullptr;
    bool writes_ = false;
    size_t size_ = 0;
};

constexpr void AddPadRow(BuiltText& out, std::string_view tag, int row,
                         const int16_t (&values)[5]) {
    out.Add(tag);
    out.Add(' ');
    out.AddNumbers({row, values[0], values[1], values[2], values[3], values[4]});
    out.Add(", 0, 0, 0, 0\n");
}

// extra_column: 0 for the table without the extra rows, 1 or 2 for the
// tables that merge them in with their own values.
constexpr void AddPadTable(BuiltText& out, std::string_view tag, int extra_column) {
    int extra = extra_column == 0 ? kExtraPadRowCount : 0;
    auto add_extras_below = [&](int limit) {
        for (; extra < kExtraPadRowCount && kExtraPadRows[extra].row < limit; ++extra) {
            const ExtraPadRow& row = kExtraPadRows[extra];
            AddPadRow(out, tag, row.row, extra_column == 1 ? row.t1_values : row.t2_values);
        }
    };
    for (int i = 0; i < kPadRowCount; ++i) {
        const PadRow& pad = kPadRows[i];
        add_extras_below(pad.first_row);
        for (int row = pad.first_row; row <= pad.last_row; ++row)
            AddPadRow(out, tag, row, pad.values);
    }
    add_extras_below(INT16_MAX);
}

// Everything after the page line; the same for every design.
constexpr void AddFixedTail(BuiltText& out) {
    out.Add("(|)\n0, 0\n240 0 0 15 30 1\n");
    for (int pair = 0; pair < 16; ++pair)
        out.Add("1 2 ");
    out.Add('\n');
    for (int i = 1; i <= 32; ++i) {
        out.Add("65535 ");
        if (i % 6 != 0) out.Add('\n');
    }
    out.Add("\n*TP ffffffff\n");
    for (int i = 0; i < kTtRowCount; ++i) {
        for (int row = kTtRows[i].first_row; row <= kTtRows[i].last_row; ++row) {
            out.Add("*TT ");
            out.AddNumbers({row, kTtRows[i].first, kTtRows[i].second});
            out.Add('\n');
        }
    }
    out.Add("*TC 2 48\n");
    for (int i = 0; i < kTdRowCount; ++i) {
        for (int row = kTdRows[i].first_row; row <= kTdRows[i].last_row; ++row) {
            out.Add("*TD ");
            out.AddNumbers({row, kTdRows[i].value});
            out.Add('\n');
        }
    }
    AddPadTable(out, "*T0", 0);
    AddPadTable(out, "*T1", 1);
    AddPadTable(out, "*T2", 2);
    out.Add("*TS H 0 0\r\n\r\n");
}

constexpr size_t kFixedTailSize = [] {
    BuiltText measured;
    AddFixedTail(measured);
    return measured.size();
}();

// Made when the program is built: a run only copies it, and its pages come
// from the program file as they are read.
struct FixedTail {
    char text[kFixedTailSize];
    constexpr FixedTail() : text() {
        BuiltText out(text);
        AddFixedTail(out);
    }
};
constexpr FixedTail kFixedTail;

constexpr std::string_view FixedTailText() {
    return {kFixedTail.text, kFixedTailSize};
}

// The design record and the page line.
std::string PageLines(int32_t half_width, int32_t half_height) {
    // Negated in 64 bits so that no half overflows.
    return "*P PCB\n4 80\n" + std::to_string(half_width) + ", " + std::to_string(half_height) +
           ", " + std::to_string(-static_cast<int64_t>(half_width)) + ", " +
           std::to_string(-static_cast<int64_t>(half_height)) + ", 30, 3, 1, 2;\n";
}

} // namespace

std::string FormatBoardHeader(int32_t half_width, int32_t half_height) {
    return PageLines(half_width, half_height).append(FixedTailText());
}

void WriteBoardHeader(std::FILE* design, int32_t half_width, int32_t half_height) {
    WriteText(design, FormatBoardHeader(half_width, half_height));
}
