#include "mail/mime_encoding.h"

#include <cstdint>

namespace {

// The longest line of base64 and quoted-printable text; header lines keep to
// it as well.
constexpr std::size_t kLineLimit = 76;
// Bytes per encoded word: 52 base64 characters, so "Subject: " and the word
// together stay within the line limit.
constexpr std::size_t kEncodedWordBytes = 39;

constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string Base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = bytes.size() - at < 3 ? bytes.size() - at : 3;
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::uint32_t byte = i < count ? static_cast<std::uint8_t>(bytes[at + i]) : 0;
            group = group << 8 | byte;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            out += i <= count ? kBase64Digits[group >> (18 - 6 * i) & 0x3F] : '=';
        }
    }
    return out;
}

void AppendHex(std::string& out, char prefix, unsigned char byte) {
    out += prefix;
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

bool IsPrintableAscii(std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

// Where a piece of at most `limit` bytes from `at` may end without cutting a
// UTF-8 character in two. Bytes that are no valid UTF-8 are cut anywhere.
std::size_t CharacterCut(std::string_view text, std::size_t at, std::size_t limit) {
    std::size_t end = at + limit;
    if (end >= text.size()) return text.size();
    for (std::size_t back = 0; back < 4 && end - back > at; ++back) {
        if ((static_cast<unsigned char>(text[end - back]) & 0xC0) != 0x80) return end - back;
    }
    return end;
}

// Base64 encoded words of whole characters, joined by folds.
std::string EncodedWords(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    do {
        const std::size_t end = CharacterCut(text, at, kEncodedWordBytes);
        if (!out.empty()) out += "\r\n ";
        out += "=?utf-8?B?" + Base64(text.substr(at, end - at)) + "?=";
        at = end;
    } while (at < text.size());
    return out;
}

// Printable ASCII text folded at its single blanks; empty when a word does
// not fit on a line, a blank would end a line (mail transports drop those),
// or the text could be mistaken for encoded words.
std::string FoldedText(std::string_view name, std::string_view text) {
    std::string out(name);
    out += ':';
    if (text.empty()) return out;
    if (!IsPrintableAscii(text) || text.find("=?") != std::string_view::npos) return {};
    std::size_t lineStart = 0;
    std::size_t at = 0;
    while (true) {
        const std::size_t blank = text.find(' ', at);
        const std::string_view word =
            text.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at);
        if (word.empty() || 1 + word.size() > kLineLimit) return {};
        if (out.size() - lineStart + 1 + word.size() > kLineLimit) {
            out += "\r\n";
            lineStart = out.size();
        }
        out += ' ';
        out += word;
        if (blank == std::string_view::npos) return out;
        at = blank + 1;
    }
}

bool IsAttributeChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    for (const char allowed : std::string_view("!#$&+-.^_`|~")) {
        if (c == allowed) return true;
    }
    return false;
}

std::string QuotedString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// The quoted form of a printable ASCII value when its line stays within the
// limit; empty otherwise.
std::string ShortQuotedParameter(std::string_view name, std::string_view value) {
    if (!IsPrintableAscii(value)) return {};
    std::string line = " ";
    line += name;
    line += '=';
    line += QuotedString(value);
    // One more for the ";" that may follow.
    return line.size() + 1 <= kLineLimit ? line : std::string();
}

// Appends one quoted-printable line (without its end) in pieces that fit.
void AppendQuotedPrintableLine(std::string& out, std::string_view line) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const auto byte = static_cast<unsigned char>(line[at]);
        const bool last = at + 1 == line.size();
        const bool blank = byte == ' ' || byte == '\t';
        const bool literal = (byte >= 33 && byte <= 126 && byte != '=') || (blank && !last);
        const std::size_t width = literal ? 1 : 3;
        // Leave room for the "=" of a soft line break, unless this is the
        // last piece of the line.
        if (length + width > (last ? kLineLimit : kLineLimit - 1)) {
            out += "=\r\n";
            length = 0;
        }
        if (literal) {
            out += static_cast<char>(byte);
        } else {
            AppendHex(out, '=', byte);
        }
        length += width;
    }
}

} // namespace

std::string Base64Lines(std::string_view bytes) {
    const std::string digits = Base64(bytes);
    std::string out;
    std::size_t at = 0;
    do {
        out += digits.substr(at, kLineLimit);
        out += "\r\n";
        at += kLineLimit;
    } while (at < digits.size());
    return out;
}

std::string QuotedPrintableLines(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '\r' && text[at] != '\n') continue;
        AppendQuotedPrintableLine(out, text.substr(start, at - start));
        out += "\r\n";
        if (at < text.size() && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++at;
        }
        start = at + 1;
    }
    return out;
}

std::string UnstructuredHeader(std::string_view name, std::string_view text) {
    std::string header = FoldedText(name, text);
    if (header.empty()) {
        header = name;
        header += ": ";
        header += EncodedWords(text);
    }
    return header + "\r\n";
}

void AppendParameter(std::string& header, std::string_view name, std::string_view value) {
    header += ';';
    const std::string quoted = ShortQuotedParameter(name, value);
    if (!quoted.empty()) {
        header += "\r\n" + quoted;
        return;
    }
    std::string encoded = "utf-8''";
    for (const char c : value) {
        if (IsAttributeChar(c)) {
            encoded += c;
        } else {
            AppendHex(encoded, '%', static_cast<unsigned char>(c));
        }
    }
    const std::string single = " " + std::string(name) + "*=" + encoded;
    if (single.size() + 1 <= kLineLimit) {
        header += "\r\n" + single;
        return;
    }
    std::size_t at = 0;
    for (int section = 0; at < encoded.size(); ++section) {
        const std::string prefix = " " + std::string(name) + "*" + std::to_string(section) + "*=";
        std::size_t end = at + (kLineLimit - 1 - prefix.size());
        if (end >= encoded.size()) {
            end = encoded.size();
        } else if (encoded[end - 1] == '%') {
            end -= 1; // never split a %XX
        } else if (encoded[end - 2] == '%') {
            end -= 2;
        }
        if (section > 0) header += ';';
        header += "\r\n" + prefix + encoded.substr(at, end - at);
        at = end;
    }
}

void AppendEncodedWordParameter(std::string& header, std::string_view name,
                                std::string_view value) {
    header += ';';
    const std::string quoted = ShortQuotedParameter(name, value);
    if (!quoted.empty()) {
        header += "\r\n" + quoted;
        return;
    }
    header += "\r\n ";
    header += name;
    header += "=\"" + EncodedWords(value) + "\"";
}
