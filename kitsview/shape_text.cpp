/*
 * Reads the outline, pad and arc lines of a shape leniently. Outline lines are split at commas and
 * semicolons and each piece goes through LooseNumber, which accepts anything. Pad and arc lines go
 * through Fields, which keeps a position in the line and stops at the first field that does not
 * fit. All values end up wrapped to signed 16 bits, and text after a NUL is not looked at.
 */
#include "kitsview/shape_text.h"

#include <cstdint>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A NUL ends the line for the editor as well.
std::string_view UpToNul(std::string_view line) {
    return line.substr(0, line.find('\0'));
}

// Keeps the low 16 bits and reads them as signed: 40000 becomes -25536 and 70000 becomes 4464.
int32_t Wrap16(uint32_t magnitude, bool negative) {
    const uint32_t bits = (negative ? 0u - magnitude : magnitude) & 0xFFFFu;
    return bits >= 0x8000u ? static_cast<int32_t>(bits) - 0x10000 : static_cast<int32_t>(bits);
}

// Blanks, an optional sign, digits; whatever follows is ignored.
int32_t LooseNumber(std::string_view token) {
    std::size_t i = 0;
    while (i < token.size() && IsBlank(token[i]))
        ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) negative = token[i++] == '-';
    uint32_t magnitude = 0;
    // The sum may wrap at 32 bits, which is defined for unsigned values and leaves the low 16 bits
    // correct, so long digit runs need no check.
    for (; i < token.size() && IsDecimalDigit(token[i]); ++i)
        magnitude = magnitude * 10u + static_cast<uint32_t>(token[i] - '0');
    return Wrap16(magnitude, negative);
}

// Formatted-input fields: each conversion skips blanks, and a ',' between
// fields must follow at once.
class Fields {
  public:
    explicit Fields(std::string_view line) : line_(line) {}

    // On failure the value stays as it was and only leading blanks have been passed. On success
    // the position is just after the last digit.
    bool Decimal(int32_t& value) {
        std::size_t i = SkipBlanksAndSign();
        if (i >= line_.size() || !IsDecimalDigit(line_[i])) return false;
        while (i < line_.size() && IsDecimalDigit(line_[i]))
            ++i;
        value = LooseNumber(line_.substr(at_, i - at_));
        at_ = i;
        return true;
    }

    // Steps over a hexadecimal field without keeping its value.
    bool Hex() {
        std::size_t i = SkipBlanksAndSign();
        // The prefix is taken only when a digit follows it. Otherwise just the "0" is read and the
        // position stops at the "x".
        if (i + 2 < line_.size() && line_[i] == '0' &&
            (line_[i + 1] == 'x' || line_[i + 1] == 'X') && IsHexDigit(line_[i + 2]))
            i += 2;
        if (i >= line_.size() || !IsHexDigit(line_[i])) return false;
        while (i < line_.size() && IsHexDigit(line_[i]))
            ++i;
        at_ = i;
        return true;
    }

    // Blanks are not skipped here, so "1 ,2" fails at the comma while "1, 2" is accepted.
    bool Comma() {
        if (at_ >= line_.size() || line_[at_] != ',') return false;
        ++at_;
        return true;
    }

  private:
    // Moves the position past blanks but not past the sign; the returned index is where digits
    // should begin. Decimal can thus still cut out the sign together with its digits.
    std::size_t SkipBlanksAndSign() {
        while (at_ < line_.size() && IsBlank(line_[at_]))
            ++at_;
        std::size_t i = at_;
        if (i < line_.size() && (line_[i] == '-' || line_[i] == '+')) ++i;
        return i;
    }

    std::string_view line_;
    std::size_t at_ = 0;
};

} // namespace

// Adds to the points already there, so an outline may be spread over several calls. "0,0,100,-50;"
// adds 0,0 and 100,-50, and the semicolon ends the line.
void ReadOutlineLine(std::string_view line, std::vector<Point>& points) {
    line = UpToNul(line);
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t x_end = line.find_first_of(",;", at);
        // An x closed by a semicolon has no y and is dropped: "0,0,7;" adds only 0,0.
        if (x_end != std::string_view::npos && line[x_end] == ';') return;
        const std::string_view x = line.substr(at, x_end - at);
        // If the text ends after x, the y piece is empty and counts as 0, so "5" adds the point
        // 5,0.
        at = x_end == std::string_view::npos ? line.size() : x_end + 1;
        const std::size_t y_end = line.find_first_of(",;", at);
        const std::string_view y = line.substr(at, y_end - at);
        points.push_back({LooseNumber(x), LooseNumber(y)});
        if (y_end == std::string_view::npos || line[y_end] == ';') return;
        at = y_end + 1;
    }
}

// Only the first two numbers are required, and they are not kept. The position is the fourth and
// fifth field: "1,2,0x10,30,40" gives 30,40, while "1,2" still succeeds with the pad at 0,0.
bool ReadPadLine(std::string_view line, Pad& pad) {
    Fields fields(UpToNul(line));
    int32_t first = 0, second = 0;
    if (!fields.Decimal(first) || !fields.Comma() || !fields.Decimal(second)) return false;
    pad = Pad{};
    if (fields.Comma() && fields.Hex() && fields.Comma() && fields.Decimal(pad.at.x) &&
        fields.Comma())
        fields.Decimal(pad.at.y);
    return true;
}

// All five numbers are required. They are read into a local arc first, so a line that breaks off
// leaves the caller's arc unchanged.
bool ReadArcLine(std::string_view line, Arc& arc) {
    Fields fields(UpToNul(line));
    Arc read;
    if (!fields.Decimal(read.centre.x) || !fields.Comma() || !fields.Decimal(read.centre.y) ||
        !fields.Comma() || !fields.Decimal(read.radius) || !fields.Comma() ||
        !fields.Decimal(read.start) || !fields.Comma() || !fields.Decimal(read.sweep))
        return false;
    arc = read;
    return true;
}
