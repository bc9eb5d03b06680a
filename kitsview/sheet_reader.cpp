/*
 * Turns the text of a schematic sheet into calls on a page sink, in one forward pass. The frame
 * goes to the sink once the whole header is accepted; after it each symbol goes when its block is
 * complete, and each placement as it is met. A placement names its symbol, and the name is turned
 * into an index on the spot, so a symbol has to be defined above its first use. The name lookup
 * and the list of label positions grow together, so one index serves both. The first failure ends
 * the reading, and what the sink got before it is not taken back.
 */
#include "kitsview/sheet_reader.h"

#include <algorithm>
#include <vector>

#include "kitsview/page_limits.h"
#include "kitsview/part_lookup.h"
#include "kitsview/record_numbers.h"
#include "kitsview/text_lines.h"

namespace {

// Sheets carry no text positions: the name goes under the symbol's box.
constexpr int32_t kLabelSize = 50;
// Used with a minus sign as the label's y offset, since y grows upwards on a sheet: a symbol
// placed at y 500 has its name at y 420.
constexpr int32_t kLabelDrop = 80;

// "text;" or "text," at the end of a list line.
bool SplitListLine(std::string_view line, std::string_view& body, bool& last) {
    // The test for an empty line comes first because back() needs a character. One closing
    // character is cut off: "1,2,3,4;" gives the body "1,2,3,4" and last true, while "1,2,3,4" on
    // its own is refused.
    if (line.empty() || (line.back() != ';' && line.back() != ',')) return false;
    last = line.back() == ';';
    body = line.substr(0, line.size() - 1);
    return true;
}

// A symbol's records hold words and bytes.
bool AllWords(const std::vector<int32_t>& values) {
    // Both limits belong to the range: -32768 and 32767 pass, 32768 does not. An empty list
    // passes.
    return std::all_of(values.begin(), values.end(),
                       [](int32_t v) { return v >= INT16_MIN && v <= INT16_MAX; });
}

// "w1 w2 w3 w4 w5 b1 b2 NAME=VALUE"
bool IsAttributeLine(std::string_view line) {
    // Each round takes one number and the blank behind it off the front, so all seven need a blank
    // after them. The numbers are checked and dropped. What remains is the text, which may hold
    // further blanks but must have a "=".
    for (int field = 0; field < 7; ++field) {
        const std::size_t blank = line.find(' ');
        int32_t value = 0;
        if (blank == std::string_view::npos || !ParseRecordNumber(line.substr(0, blank), value))
            return false;
        line.remove_prefix(blank + 1);
    }
    return line.find('=') != std::string_view::npos;
}

class SheetReader {
  public:
    SheetReader(std::istream& in, PageSink& sink) : lines_(in), sink_(sink) {}

    bool Read() {
        PageFrame frame;
        frame.kind = PageKind::Sheet;
        std::string_view line;
        // When Next itself fails, the Fail after it changes nothing, because the line reader keeps
        // its first error. A file that ends here is therefore still reported as ended; the other
        // combined tests below rely on the same rule.
        if (!lines_.Next(line, "before the sheet header") || line != "*P CAP")
            return lines_.Fail("not a schematic sheet: it does not start with \"*P CAP\"");
        // The second line, "1 50 00000000", carries nothing for the picture.
        if (!lines_.Next(line, "inside the sheet header") || !ReadFrame(frame)) return false;
        if (!lines_.Next(line, "inside the sheet header") || line.substr(0, 3) != "*R ")
            return lines_.Fail("expected the library line \"*R ...\"");
        sink_.Frame(frame);
        PartDrawing symbol;
        while (lines_.Next(line, "before the closing lines")) {
            if (line.empty()) return ReadClosing();
            if (line.substr(0, 2) == "*S") {
                // Starts from an empty drawing, or the pads and strokes of the symbol before would
                // be carried into this one.
                symbol = PartDrawing{};
                symbol.name = std::string(line.substr(2));
                if (!ReadSymbol(symbol)) return false;
                // This and the next line must stay in step: a placement uses the index found in
                // the lookup to pick from label_x_ as well. Half the box end is the middle in
                // whole units, so 301 gives 150.
                lookup_.Add(symbol.name);
                label_x_.push_back(symbol.box_end.x / 2);
                sink_.Part(symbol);
            } else if (line.substr(0, 3) == "*C ") {
                if (!ReadPlacement(line.substr(3))) return false;
            } else {
                return lines_.Fail("expected a symbol (*S), a placement (*C) or the closing lines");
            }
        }
        // Reached when Next has failed, so the error is already set.
        return false;
    }

    const std::string& error() const { return lines_.error(); }

  private:
    bool ReadFrame(PageFrame& frame) {
        std::string_view line;
        std::vector<int32_t> values;
        if (!lines_.Next(line, "inside the sheet header")) return false;
        if (!ParseClosedRecordNumbers(line, ", ", values) || values.size() != 5)
            return lines_.Fail("the frame line is not \"x1, y1, x2, y2, 50;\"");
        // Four of the five numbers are corners and are checked for reach; the fifth has to be
        // present but its value is not looked at.
        if (std::any_of(values.begin(), values.begin() + 4,
                        [](int32_t v) { return !WithinReach(v, kLargestFrame); }))
            return lines_.Fail("the frame is larger than any frame kitsplay writes");
        frame.SetCorners({values[0], values[1]}, {values[2], values[3]});
        return true;
    }

    // Takes the block in its fixed order: extent, points, pins, drawn items, then attributes up to
    // a line of just ";". The caller passes the symbol on after success alone, so a half-filled
    // drawing stays out of the sink.
    bool ReadSymbol(PartDrawing& symbol) {
        const std::string where = "inside symbol " + symbol.name;
        std::string_view line;
        std::vector<int32_t> values;
        if (!lines_.Next(line, where)) return false;
        if (!ParseRecordNumbers(line, " ", values) || values.size() != 2)
            return lines_.Fail("symbol " + symbol.name + ": the extent line is not \"x y\"");
        if (!AllWords(values)) return lines_.Fail(BeyondWords(symbol));
        symbol.has_box = true;
        symbol.box_end = {values[0], values[1]};
        if (!lines_.Next(line, where) || !ReadPoints(line, symbol)) return false;
        // A pin keeps its third and fourth numbers as the pad's position: "1,2,30,40" gives a pad
        // at 30,40. ReadList has made sure of the count before this indexes the vector.
        const auto pin = [&symbol](const std::vector<int32_t>& v) {
            symbol.pads.push_back(Pad{{v[2], v[3]}});
        };
        // Of the eight numbers the first four are used, as the two ends of a line; each item
        // becomes a stroke of its own.
        const auto stroke = [&symbol](const std::vector<int32_t>& v) {
            symbol.strokes.push_back({{v[0], v[1]}, {v[2], v[3]}});
        };
        if (!ReadList(4, "pin", pin, symbol) || !ReadList(8, "drawn item", stroke, symbol))
            return false;
        // Attribute lines are checked for their form and then dropped; empty lines between them
        // are passed over.
        for (;;) {
            if (!lines_.Next(line, where)) return false;
            if (line == ";") return true;
            if (!line.empty() && !IsAttributeLine(line))
                return lines_.Fail("symbol " + symbol.name + ": a bad attribute line");
        }
    }

    bool ReadPoints(std::string_view line, PartDrawing& symbol) {
        std::vector<int32_t> values;
        // A lone ";" means no points, and no empty stroke is added for it.
        if (line == ";") return true;
        if (!ParseClosedRecordNumbers(line, ",", values) || values.size() % 2 != 0)
            return lines_.Fail("symbol " + symbol.name + ": the point line is not \"x,y,...;\"");
        if (!AllWords(values)) return lines_.Fail(BeyondWords(symbol));
        std::vector<Point> points;
        for (std::size_t i = 0; i < values.size(); i += 2)
            points.push_back({values[i], values[i + 1]});
        symbol.strokes.push_back(points);
        return true;
    }

    static std::string BeyondWords(const PartDrawing& symbol) {
        return "symbol " + symbol.name + ": a number beyond the 16 bits of a symbol record";
    }

    // Records of `count` numbers, one a line, ended by ";" (alone for none).
    template <typename Take>
    bool ReadList(std::size_t count, const std::string& what, const Take& take,
                  const PartDrawing& symbol) {
        const std::string where = "inside symbol " + symbol.name;
        std::string_view line;
        if (!lines_.Next(line, where)) return false;
        // The lone ";" of an empty list is looked for here, ahead of the first record and not
        // after later ones.
        if (line == ";") return true;
        std::vector<int32_t> values;
        for (;;) {
            std::string_view body;
            bool last = false;
            if (!SplitListLine(line, body, last) || !ParseRecordNumbers(body, ",", values) ||
                values.size() != count)
                return lines_.Fail("a bad " + what + " record");
            if (!AllWords(values)) return lines_.Fail(BeyondWords(symbol));
            take(values);
            // A record closed by "," obliges another line to follow; one closed by ";" ends the
            // list.
            if (last) return true;
            if (!lines_.Next(line, where)) return false;
        }
    }

    bool ReadPlacement(std::string_view rest) {
        // The third number must convert, but it is not used. Whatever follows its blank is the
        // name, further blanks included.
        int32_t coordinates[3] = {};
        for (int32_t& value : coordinates) {
            const std::size_t blank = rest.find(' ');
            if (blank == std::string_view::npos || !ParseRecordNumber(rest.substr(0, blank), value))
                return lines_.Fail("a placement is not \"*C x y 0 NAME\"");
            rest.remove_prefix(blank + 1);
        }
        // Copied because rest points into the line reader's buffer, and the name is still needed
        // for messages after the next line has been read.
        const std::string name(rest);
        Placement placement;
        if (!lookup_.Find(name, placement.part))
            return lines_.Fail("symbol " + name + " is placed but not defined before");
        if (!WithinReach(coordinates[0], kLargestCoordinate) ||
            !WithinReach(coordinates[1], kLargestCoordinate))
            return lines_.Fail("the placement of " + name +
                               " lies beyond any page kitsplay writes");
        placement.origin = {coordinates[0], coordinates[1]};
        placement.label = {label_x_[placement.part], -kLabelDrop};
        placement.label_size = kLabelSize;
        sink_.Place(placement);
        std::string_view line;
        if (!lines_.Next(line, "inside the placement of " + name)) return false;
        if (line != ";") return lines_.Fail("expected \";\" after the placement of " + name);
        return true;
    }

    // After the empty line: ";", an empty line, "**" and the end.
    bool ReadClosing() {
        const char* const expected[] = {";", "", "**"};
        std::string_view line;
        for (const char* text : expected) {
            if (!lines_.Next(line, "inside the closing lines")) return false;
            if (line != text) return lines_.Fail("the closing lines are not \";\", \"\", \"**\"");
        }
        return lines_.AtEndAfter("the closing \"**\"");
    }

    TextLines lines_;
    PageSink& sink_;
    PartLookup lookup_;
    std::vector<int32_t> label_x_; // of each symbol, under the middle of its box
};

} // namespace

// error is written on failure and left as it was on success.
bool ReadSchematicSheet(std::istream& in, PageSink& sink, std::string& error) {
    SheetReader reader(in, sink);
    if (reader.Read()) return true;
    error = reader.error();
    return false;
}
