#include "board/shape_lines.h"

#include "board/int_trig.h"
#include "support/text_case.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool AtLineEnd(char c) {
    return c == '\0' || c == '\r' || c == '\n';
}

// Which bytes are hexadecimal digits: a pad line holds eight of them.
struct HexDigits {
    bool is[256];
    constexpr HexDigits() : is() {
        for (int c = 0; c < 256; ++c)
            is[c] = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
};
constexpr HexDigits kHexDigits;

bool IsHexDigit(char c) {
    return kHexDigits.is[static_cast<unsigned char>(c)];
}

// Coordinates are 16-bit: longer numbers wrap, as they do in the editor.
int16_t Wrap16(uint32_t magnitude, bool negative) {
    // Unsigned arithmetic keeps the wrap well defined: 40000 becomes -25536 and -40000 becomes
    // 25536. Overflow while the digits are collected does no harm, as the low 16 bits stay right.
    uint32_t value = negative ? 0u - magnitude : magnitude;
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFFu));
}

// A token of an outline line, from p to the next ",", ";" or NUL, and, for
// a y token, the end of the line: leading blanks, an optional sign and
// digits; anything else ends the number, and a token without digits is 0.
// Read in one pass; p is left at the end of the token.
template <bool kEndsAtLineEnd> int16_t TokenValue(const char*& p) {
    auto ends = [](char c) {
        return c == '\0' || c == ',' || c == ';' || (kEndsAtLineEnd && (c == '\r' || c == '\n'));
    };
    const char* q = p;
    while (IsSpace(*q) && !ends(*q))
        ++q;
    bool negative = false;
    if (*q == '+' || *q == '-') negative = *q++ == '-';
    uint32_t magnitude = 0;
    for (; IsDigit(*q); ++q)
        magnitude = magnitude * 10u + (*q - '0');
    while (!ends(*q))
        ++q;
    p = q;
    return Wrap16(magnitude, negative);
}

// Reads fields the way the C library's formatted input does for the patterns
// of the pad and arc lines: each conversion skips white space, a literal
// separator must follow immediately.
class FieldReader {
  public:
    explicit FieldReader(const char* line) : p_(line) {}

    // On failure value keeps what it held, and only leading white space has been passed.
    bool Decimal(int16_t& value) {
        const char* q = SignedStart();
        if (!IsDigit(*q)) return false;
        uint32_t magnitude = 0;
        for (; IsDigit(*q); ++q)
            magnitude = magnitude * 10u + (*q - '0');
        value = Wrap16(magnitude, negative_);
        p_ = q;
        return true;
    }

    bool Hex() {
        const char* q = SignedStart();
        if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X') && IsHexDigit(q[2])) q += 2;
        if (!IsHexDigit(*q)) return false;
        while (IsHexDigit(*q))
            ++q;
        p_ = q;
        return true;
    }

    bool Separator() {
        if (*p_ != ',') return false;
        ++p_;
        return true;
    }

    // Where reading stopped: only blanks, signs, digits and separators lie
    // before it.
    const char* at() const { return p_; }

  private:
    const char* SignedStart() {
        // A field mostly starts at once: one comparison lets a digit or a
        // sign through, and only a byte that may be a space is tested as
        // one. This takes a fifth off the scan of a shape.
        while (static_cast<unsigned char>(*p_) <= ' ' && IsSpace(*p_))
            ++p_;
        const char* q = p_;
        negative_ = *q == '-';
        if (*q == '+' || *q == '-') ++q;
        return q;
    }

    const char* p_;
    bool negative_ = false;
};

} // namespace

const char* ScanOutlineLine(const char* line, ShapeExtent& extent) {
    const char* p = line;
    while (!AtLineEnd(*p)) {
        const int16_t x = TokenValue<false>(p);
        if (*p == ';') return p;
        if (*p == ',') ++p;
        const int16_t y = TokenValue<true>(p);
        extent.Add(x, y);
        if (*p == ';') return p;
        if (*p == ',') ++p;
    }
    return p;
}

PadLine ScanPadLine(const char* line, ShapeExtent& extent) {
    FieldReader fields(line);
    int16_t first = 0, second = 0, x = 0, y = 0;
    if (!fields.Decimal(first) || !fields.Separator() || !fields.Decimal(second))
        return {false, fields.at()};
    // x and y stay 0 when the line stops converting before them.
    if (fields.Separator() && fields.Hex() && fields.Separator() && fields.Decimal(x) &&
        fields.Separator())
        fields.Decimal(y);
    extent.Add(x, y);
    return {true, fields.at()};
}

const char* ScanArcLine(const char* line, ShapeExtent& extent) {
    FieldReader fields(line);
    int16_t cx, cy, radius, start, sweep;
    if (!fields.Decimal(cx) || !fields.Separator() || !fields.Decimal(cy) || !fields.Separator() ||
        !fields.Decimal(radius) || !fields.Separator() || !fields.Decimal(start) ||
        !fields.Separator() || !fields.Decimal(sweep))
        return fields.at();
    start = static_cast<int16_t>(start / 64);
    sweep = static_cast<int16_t>(sweep / 64);
    for (int a = start; a < start + sweep; a += 15) {
        int32_t dx = static_cast<int32_t>(radius) * IntCos(static_cast<int16_t>(a)) / 10000;
        int32_t dy = static_cast<int32_t>(radius) * IntSin(static_cast<int16_t>(a)) / 10000;
        extent.Add(static_cast<int16_t>(cx + dx), static_cast<int16_t>(cy + dy));
    }
    return fields.at();
}
