/*
 * Turns numbers and text into pieces for an SVG or HTML document. Code page text takes two steps:
 * its bytes become UTF-8, then each code point is decoded and written as itself, as a reference or
 * as "?". The same decoder serves the validity check, so checking and escaping agree on what UTF-8
 * is. No state is kept between calls.
 */
#include "kitsview/svg_text.h"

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
    // The sign is taken after rounding, so -0.04 becomes 0 tenths and prints "0". It is then
    // written apart from the digits, because -5 / 10 is 0 and -0.5 would lose its minus.
    const long long tenths = std::llround(value * 10.0);
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    std::string text = (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
    return text;
}

std::string CodePageToUtf8(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0xA0 up equal their code points, so the table covers just the 32 below them.
        const uint32_t code = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
        // A real NUL byte also has code 0, and the second test lets it through as itself.
        if (code == 0 && byte != 0) {
            out += '?';
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Three bytes are enough, as the table's highest entry is 0x2122. 0x20AC gives E2 82
            // AC.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

namespace {

// The code point starting at text[at] and its length in bytes; length 0
// when the bytes there are not UTF-8 (overlong forms and surrogates are not).
uint32_t DecodeUtf8(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    length = 0;
    std::size_t size = 0;
    // least is the lowest code point that needs this many bytes: C0 80 decodes to 0, below 0x80,
    // and is refused as overlong.
    uint32_t code = 0, least = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        size = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // Must precede the loop, which would otherwise index past the end on a sequence that is cut
    // short.
    if (at + size > text.size()) return 0;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    length = size;
    return code;
}

} // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        DecodeUtf8(text, at, length);
        if (length == 0) return false;
    }
    return true;
}

// Counts the bytes that do not continue a character, without checking that the text is valid
// UTF-8.
std::size_t Utf8Length(std::string_view text) {
    std::size_t characters = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters;
}

std::string XmlText(std::string_view utf8) {
    std::string out;
    for (std::size_t at = 0, length = 0; at < utf8.size(); at += length) {
        const uint32_t code = DecodeUtf8(utf8, at, length);
        if (length == 0) {
            // Steps over one byte, so that decoding resumes at the very next and good characters
            // after a bad byte survive.
            length = 1;
            out += '?';
        } else if (code == '&') {
            out += "&amp;";
        } else if (code == '<') {
            out += "&lt;";
        } else if (code == '>') {
            out += "&gt;";
        } else if (code == '"') {
            out += "&quot;";
        } else if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            out += '?';
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else {
            // The number is decimal: U+00E9 is written as 233.
            out += "&#" + std::to_string(code) + ";";
        }
    }
    return out;
}

std::string SvgEscape(std::string_view text) {
    return XmlText(CodePageToUtf8(text));
}
