/*
 * Formats numbers and 8-bit text for the SVG writer. Its output is plain ASCII, which is also
 * valid UTF-8, whatever bytes the names contain.
 */
#include "svg_text.h"

#include <cmath>

namespace {

// Code points of bytes 0x80 to 0x9F in the Windows code page (0 where the
// byte has no character).
const uint16_t kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

std::string SvgNumber(int64_t value) {
    return std::to_string(value);
}

std::string SvgTenths(double value) {
    // The sign is taken after rounding, so -0.04 rounds to 0 tenths and prints "0". It is written
    // separately because -5 / 10 is 0 and would lose it: -0.5 gives -5 tenths and prints "-0.5".
    const long long tenths = std::llround(value * 10.0);
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    std::string text = (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
    return text;
}

std::string SvgEscape(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and send them to
        // the control branch.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            out += "&quot;";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += '?';
        } else if (byte < 0x80) {
            out += c;
        } else {
            // From 0xA0 up the byte equals its code point, so 0xE9 becomes reference 233. Below
            // that the table decides: 0x80 becomes reference 8364, and a 0 entry becomes "?".
            const uint32_t code = byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
            out += code == 0 ? std::string("?") : "&#" + std::to_string(code) + ";";
        }
    }
    return out;
}
