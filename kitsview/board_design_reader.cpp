/*
 * Reads a design in one forward pass over its lines and hands it to the sink piece by piece.
 * BoardReader::Read checks the header, gives the sink one Frame, then a Part for each shape and a
 * Place for each component, in the order of the text. A component can only name a shape defined
 * before it, because the lookup is filled as the shapes go by. Errors gather in lines_, and
 * ReadBoardDesign copies the message out. When it returns false, the sink may already hold what
 * came before the bad line.
 */
#include "kitsview/board_design_reader.h"

#include <algorithm>
#include <vector>

#include "kitsview/page_limits.h"
#include "kitsview/part_lookup.h"
#include "kitsview/record_numbers.h"
#include "kitsview/shape_text.h"
#include "kitsview/text_lines.h"

namespace {

// kitsplay writes both names of a component record, "*C NAME / NAME".
bool ComponentName(std::string_view rest, std::string& name) {
    // The text is split by length and not at the first slash, so a name that itself holds " / "
    // still reads. For "U1 / U1", 7 characters, half is (7 - 3) / 2 = 2, the separator stands at 2
    // and the second name starts at 5. An even length cannot hold two equal names, and below 3 the
    // unsigned subtraction would wrap around.
    if (rest.size() < 3 || (rest.size() - 3) % 2 != 0) return false;
    const std::size_t half = (rest.size() - 3) / 2;
    if (rest.substr(half, 3) != " / " || rest.substr(0, half) != rest.substr(half + 3))
        return false;
    name = std::string(rest.substr(0, half));
    return true;
}

class BoardReader {
  public:
    BoardReader(std::istream& in, PageSink& sink) : lines_(in), sink_(sink) {}

    bool Read() {
        PageFrame frame;
        frame.kind = PageKind::Board;
        std::string_view line;
        if (!lines_.Next(line, "before the design header") || line != "*P PCB")
            return lines_.Fail("not a board design: it does not start with \"*P PCB\"");
        // The second line, "4 80", carries nothing for the picture.
        if (!lines_.Next(line, "inside the design header") || !ReadPage(frame)) return false;
        if (!SkipTechnology() || !ReadBoardOutline(frame)) return false;
        // The frame must be complete by now, corners and board outline included, since it is
        // handed over once and before any part.
        sink_.Frame(frame);
        PartDrawing shape;
        while (lines_.Next(line, "before the closing \";\"")) {
            if (line == ";") return lines_.AtEndAfter("the closing \";\"");
            if (line.substr(0, 2) == "*S") {
                shape = PartDrawing{};
                shape.name = std::string(line.substr(2));
                if (!ReadShape(shape)) return false;
                // The lookup and the sink get the shapes in the same order, and a shape that fails
                // to read reaches neither.
                lookup_.Add(shape.name);
                sink_.Part(shape);
            } else if (line.substr(0, 3) == "*C ") {
                if (!ReadComponent(line.substr(3))) return false;
            } else {
                return lines_.Fail("expected a shape (*S), a component (*C) or the closing \";\"");
            }
        }
        return false;
    }

    const std::string& error() const { return lines_.error(); }

  private:
    bool ReadPage(PageFrame& frame) {
        std::string_view line;
        if (!lines_.Next(line, "inside the design header")) return false;
        std::vector<int32_t> values;
        if (!ParseClosedRecordNumbers(line, ", ", values) || values.size() != 8)
            return lines_.Fail("the page line is not \"w, h, -w, -h, 30, 3, 1, 2;\"");
        // Only the first four numbers, the two corners, are checked for range and used. The other
        // four just have to be there.
        if (std::any_of(values.begin(), values.begin() + 4,
                        [](int32_t v) { return !WithinReach(v, kLargestFrame); }))
            return lines_.Fail("the page is larger than any page kitsplay writes");
        frame.SetCorners({values[0], values[1]}, {values[2], values[3]});
        return true;
    }

    // The technology records are constant text; they end with "*TS" and an
    // empty line.
    bool SkipTechnology() {
        std::string_view line;
        do {
            if (!lines_.Next(line, "inside the technology block (no \"*TS\" line)")) return false;
        } while (line.substr(0, 3) != "*TS");
        if (!lines_.Next(line, "after the technology block") || !line.empty())
            return lines_.Fail("expected the empty line after \"*TS\"");
        return true;
    }

    bool ReadBoardOutline(PageFrame& frame) {
        std::string_view line;
        if (!lines_.Next(line, "before the board outline") || line != "*SBOARD")
            return lines_.Fail("expected the board outline \"*SBOARD\"");
        PartDrawing board;
        board.name = "BOARD";
        if (!ReadShape(board)) return false;
        // Only the strokes of the board shape are kept; its pads and arcs are read to get past
        // them. ReadShape adds at most one stroke, and none when the outline has no points, so the
        // outline may stay empty.
        for (const auto& stroke : board.strokes)
            frame.board_outline.insert(frame.board_outline.end(), stroke.begin(), stroke.end());
        return true;
    }

    // Three header lines, then the outline, pad, arc and attribute sections,
    // each ended by a line that holds ";". The text is copied from a
    // library, so it is read in pieces as kitsplay measured it.
    bool ReadShape(PartDrawing& shape) {
        const std::string where = "inside shape " + shape.name;
        std::string_view line;
        for (int header = 0; header < 3; ++header)
            if (!lines_.NextPiece(line, where)) return false;
        std::vector<Point> outline;
        // Each line is parsed before it is tested for ";", so that data on the closing line still
        // counts. The pad and arc loops below keep the same order.
        do {
            if (!lines_.NextPiece(line, where)) return false;
            ReadOutlineLine(line, outline);
        } while (!Closes(line));
        if (!outline.empty()) shape.strokes.push_back(outline);
        do {
            if (!lines_.NextPiece(line, where)) return false;
            Pad pad;
            if (ReadPadLine(line, pad)) shape.pads.push_back(pad);
        } while (!Closes(line));
        do {
            if (!lines_.NextPiece(line, where)) return false;
            Arc arc;
            if (ReadArcLine(line, arc)) shape.arcs.push_back(arc);
        } while (!Closes(line));
        for (;;) {
            if (!lines_.NextPiece(line, where)) return false;
            // Here the test for ";" comes first, so the closing line needs no "=".
            if (Closes(line)) return true;
            if (line.find('=') == std::string_view::npos)
                return lines_.Fail("shape " + shape.name + ": an attribute line without \"=\"");
        }
    }

    static bool Closes(std::string_view line) { return line.find(';') != std::string_view::npos; }

    bool ReadComponent(std::string_view rest) {
        std::string name;
        if (!ComponentName(rest, name))
            return lines_.Fail("a component record is not \"*C NAME / NAME\"");
        Placement placement;
        if (!lookup_.Find(name, placement.part))
            return lines_.Fail("component " + name + " has no shape definition before it");
        const std::string where = "inside component " + name;
        std::string_view line;
        std::vector<int32_t> values;
        if (!lines_.Next(line, where)) return false;
        if (!ParseRecordNumbers(line, ",", values) || values.size() != 15)
            return lines_.Fail("the position line of component " + name +
                               " does not hold fifteen numbers");
        // Numbers 0 and 1 are the origin, 3 and 4 the label's offset from it, and 6 the text size.
        // The size is checked only from above, because the max below lifts zero and negative sizes
        // to 1.
        if (!WithinReach(values[0], kLargestCoordinate) ||
            !WithinReach(values[1], kLargestCoordinate) ||
            !WithinReach(values[3], kLargestCoordinate) ||
            !WithinReach(values[4], kLargestCoordinate) || values[6] > kLargestTextSize)
            return lines_.Fail("the position line of component " + name +
                               " lies beyond any page kitsplay writes");
        placement.origin = {values[0], values[1]};
        placement.label = {values[3], values[4]};
        placement.label_size = std::max<int32_t>(1, values[6]);
        sink_.Place(placement);
        // This line is passed over whatever it holds; after it, lines are skipped up to one that
        // is exactly ";". That line has to be consumed here, or Read would take it for the end of
        // the design.
        if (!lines_.Next(line, where)) return false;
        do {
            if (!lines_.Next(line, where)) return false;
        } while (line != ";");
        return true;
    }

    TextLines lines_;
    PageSink& sink_;
    PartLookup lookup_;
};

} // namespace

bool ReadBoardDesign(std::istream& in, PageSink& sink, std::string& error) {
    BoardReader reader(in, sink);
    if (reader.Read()) return true;
    error = reader.error();
    return false;
}
