/*
 * Works out from a library's bytes which parts a run should deliver: their names in order, and how
 * many are left out because the file ends inside them. Both entry functions walk a directory of
 * 22-byte entries and test whether the data behind each is whole, one for shapes held as text, the
 * other for binary records. No result at all comes back for a foreign file, a broken directory or
 * data the run must fail on. Reads past the end give fixed values instead of failing, and the
 * walks depend on those values to stop.
 */
#include "expected_parts.h"

#include <cstdint>
#include <cstring>

namespace {

// The end mark is tested before this limit, so 1499 entries followed by the mark are still
// accepted.
constexpr int kMaxParts = 1499;
constexpr uint64_t kReachable = 0x7fffffff; // the highest position a library read reaches

// Little-endian numbers as the libraries' readers take them: a word with a
// byte past the end is all ones.
class Bytes {
  public:
    explicit Bytes(const std::string& bytes) : bytes_(bytes) {}
    bool Has(uint64_t at) const { return at < bytes_.size(); }
    // The cast keeps bytes from 0x80 up positive, so -1 can mean nothing but a position past the
    // end.
    int At(uint64_t at) const { return Has(at) ? static_cast<unsigned char>(bytes_[at]) : -1; }
    uint16_t Word(uint64_t at) const {
        if (!Has(at + 1)) return 0xffff;
        return static_cast<uint16_t>(At(at) | At(at + 1) << 8);
    }
    uint32_t Long(uint64_t at) const { return Word(at) + 65536u * Word(at + 2); }
    bool Starts(const char* magic) const {
        return bytes_.compare(0, std::strlen(magic), magic) == 0;
    }
    uint64_t size() const { return bytes_.size(); }

  private:
    const std::string& bytes_;
};

// The lines of a shape in pieces of at most 79 bytes, as the board reader
// takes them.
class Pieces {
  public:
    enum Kind { kEnd, kPiece, kCut };
    Pieces(const Bytes& bytes, uint64_t at, bool& read_apart)
        : bytes_(bytes), at_(at), read_apart_(read_apart) {}

    // Gives kEnd when no byte is left, and kCut when the file ends before a line feed. A piece
    // that reaches 79 bytes exactly at the end of the file is cut too.
    Kind Next() {
        if (!bytes_.Has(at_)) return kEnd;
        text_.clear();
        while (text_.size() < 79 && bytes_.Has(at_)) {
            text_ += static_cast<char>(bytes_.At(at_++));
            if (text_.back() == '\n') return Piece();
        }
        return bytes_.Has(at_) ? Piece() : kCut;
    }
    // Looked for up to the first NUL, as in a C string.
    bool Has(char c) const {
        return text_.substr(0, text_.find('\0')).find(c) != std::string::npos;
    }

  private:
    Kind Piece() {
        // Stays set once a piece holds a NUL, since Has does not see what comes after it.
        read_apart_ = read_apart_ || text_.find('\0') != std::string::npos;
        return kPiece;
    }

    const Bytes& bytes_;
    uint64_t at_;
    std::string text_;
    bool& read_apart_;
};

// read_apart is set by the shape's pieces only when the shape is whole.
bool ShapeWhole(const Bytes& bytes, uint64_t at, bool& read_apart) {
    bool apart = false;
    Pieces pieces(bytes, at, apart);
    for (int header = 0; header < 3; ++header)
        if (pieces.Next() != Pieces::kPiece) return false;
    // Outline, pads and arcs each end with a piece holding ";".
    for (int section = 0; section < 3; ++section) {
        // Each section takes at least one piece, so the ";" that closes one cannot close the next
        // as well.
        do {
            if (pieces.Next() != Pieces::kPiece) return false;
        } while (!pieces.Has(';'));
    }
    // Attribute pieces run on while they hold "=" and no ";". Here, unlike in the sections before,
    // the end of the file is a proper end, though a cut piece is not.
    for (;;) {
        const Pieces::Kind kind = pieces.Next();
        if (kind == Pieces::kCut) return false;
        if (kind == Pieces::kEnd || pieces.Has(';') || !pieces.Has('=')) {
            read_apart = read_apart || apart;
            return true;
        }
    }
}

bool BreaksLine(const std::string& name) {
    return name.find_first_of("\r\n") != std::string::npos;
}

bool IsBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

enum class Text { kWhole, kCut, kTooLong };

// A blank-delimited word of at most 63 bytes, whole when a blank or a NUL
// ends it before the end of the file.
Text TextAt(const Bytes& bytes, uint32_t area, int16_t offset) {
    // The sum wraps at 32 bits: area 100 with offset -4 gives 96, while area 2 with offset -4
    // gives 0xfffffffe, which is past kReachable and counts as cut.
    uint64_t at = static_cast<uint32_t>(area + static_cast<uint32_t>(int32_t{offset}));
    if (at > kReachable) return Text::kCut;
    while (bytes.Has(at) && IsBlank(bytes.At(at)))
        ++at;
    size_t length = 0;
    bool nul = false;
    for (; bytes.Has(at) && !IsBlank(bytes.At(at)); ++at, ++length) {
        // A NUL does not stop the count, so 64 bytes without a blank are too long even with a NUL
        // among them.
        if (length == 63) return Text::kTooLong;
        nul = nul || bytes.At(at) == 0;
    }
    return nul || bytes.Has(at) ? Text::kWhole : Text::kCut;
}

int16_t Signed(uint16_t word) {
    return static_cast<int16_t>(word);
}

// A count with its top bit set is negative and means none: 0xffff gives 0.
uint64_t Count(uint16_t word) {
    return Signed(word) > 0 ? static_cast<uint64_t>(Signed(word)) : 0;
}

// nullopt when the run must fail on the record.
std::optional<bool> RecordWhole(const Bytes& bytes, uint64_t at, uint32_t names, uint32_t values) {
    if (!bytes.Has(at + 11)) return false;
    const uint64_t points = Count(bytes.Word(at)), four = Count(bytes.Word(at + 2)),
                   eight = Count(bytes.Word(at + 4)), attributes = Count(bytes.Word(at + 6));
    // The fixed part is 12 bytes, followed by items of 4, 6 and 13 bytes. Two points and one item
    // of 6 put the end at at + 26.
    uint64_t end = at + 12 + 4 * points + 6 * four + 13 * eight;
    if (!bytes.Has(end - 1)) return false;
    for (uint64_t i = 0; i < attributes; ++i, end += 16) {
        // An attribute takes 16 bytes, the last four being two offsets, one into the names and one
        // into the values.
        if (!bytes.Has(end + 15)) return false;
        for (const auto& [area, offset] : {std::pair<uint32_t, uint64_t>{names, end + 12},
                                           std::pair<uint32_t, uint64_t>{values, end + 14}}) {
            const Text text = TextAt(bytes, area, Signed(bytes.Word(offset)));
            // A word that is too long spoils the whole prediction; a cut one leaves out just this
            // record.
            if (text == Text::kTooLong) return std::nullopt;
            if (text == Text::kCut) return false;
        }
    }
    return true;
}

} // namespace

std::optional<ExpectedParts> ExpectedBoardParts(const std::string& library) {
    const Bytes bytes(library);
    if (!bytes.Starts("Tessaron-LIB")) return std::nullopt;
    ExpectedParts expected;
    for (int i = 0;; ++i) {
        const uint64_t entry = 22 * static_cast<uint64_t>(i + 1);
        // Past the end this reads 0xffffffff and not 0, so a directory without its end mark goes
        // on to the name, where At gives -1 and the result is empty.
        const uint32_t offset = bytes.Long(entry);
        if (offset == 0) return expected;
        if (i == kMaxParts) return std::nullopt;
        std::string name;
        uint64_t at = entry + 7;
        for (; bytes.At(at) != 0; ++at) {
            if (bytes.At(at) < 0 || bytes.At(at) == 255) return std::nullopt;
            // The name is read up to its NUL whatever its length, but its first 12 bytes are all
            // that is kept.
            if (name.size() < 12) name += static_cast<char>(bytes.At(at));
        }
        if (offset > kReachable) return std::nullopt;
        if (ShapeWhole(bytes, offset, expected.read_apart)) {
            expected.names.push_back(name);
            expected.read_apart = expected.read_apart || BreaksLine(name);
        } else
            ++expected.left_out;
    }
}

std::optional<ExpectedParts> ExpectedSheetParts(const std::string& library) {
    const Bytes bytes(library);
    if (!bytes.Starts("Tessaron LIB")) return std::nullopt;
    const uint32_t names = bytes.Long(26), values = bytes.Long(30);
    struct Entry {
        uint32_t offset;
        std::string name;
    };
    // The directory is read in full before any record, so a broken entry empties the result even
    // when it stands behind one whose offset is 0.
    std::vector<Entry> entries;
    for (uint64_t entry = 34;; entry += 22) {
        if (bytes.Word(entry) == 0) break;
        if (entries.size() == kMaxParts) return std::nullopt;
        Entry read{bytes.Long(entry + 2), ""};
        // All 13 bytes of the name field must lie inside the file and differ from 255, those after
        // a NUL included.
        for (uint64_t at = entry + 9; at < entry + 22; ++at) {
            if (bytes.At(at) < 0 || bytes.At(at) == 255) return std::nullopt;
            read.name += static_cast<char>(bytes.At(at));
        }
        // Cuts the name at its first NUL; a field without one keeps its 13 bytes.
        read.name.resize(std::strlen(read.name.c_str()));
        entries.push_back(read);
    }
    ExpectedParts expected;
    // A record offset of 0 ends the symbols.
    for (const Entry& entry : entries) {
        if (entry.offset == 0) break;
        if (entry.offset > kReachable) return std::nullopt;
        const std::optional<bool> whole = RecordWhole(bytes, entry.offset, names, values);
        if (!whole) return std::nullopt;
        if (*whole) {
            expected.names.push_back(entry.name);
            expected.read_apart = expected.read_apart || BreaksLine(entry.name);
        } else
            ++expected.left_out;
    }
    return expected;
}
