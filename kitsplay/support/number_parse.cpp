/*
 * One routine reads every form: the public functions choose its base and whether a sign may stand,
 * then narrow its result. The value is built unsigned, so that overflow wraps instead of being
 * undefined; neither flag tells of it.
 */
#include "support/number_parse.h"

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Not below any base, so the digit loop stops here, at the closing NUL too.
    return 99;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads a number in base with unsigned 32-bit wrap-around and records the
// flags; the callers narrow the result.
uint32_t Parse(const char* text, unsigned base, bool sign_allowed, NumberParseFlags* flags) {
    while (IsBlank(*text))
        ++text;
    bool negative = false;
    if (sign_allowed && (*text == '-' || *text == '+')) negative = *text++ == '-';
    // Passed over before digits are counted, so a bare "0x" reads as 0 with no_digits set.
    if (base == 16 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text += 2;
    uint32_t value = 0;
    const char* digits = text;
    while (DigitValue(*text) < static_cast<int>(base)) {
        value = value * base + static_cast<uint32_t>(DigitValue(*text));
        ++text;
    }
    const bool no_digits = text == digits;
    while (IsBlank(*text))
        ++text;
    if (flags) *flags = NumberParseFlags{no_digits, *text == '\0'};
    return negative ? 0u - value : value;
}

} // namespace

int16_t ParseNumber16(const char* text, int base, NumberParseFlags* flags) {
    if (base != 16 && base != 8) base = 10;
    // Keeps the low 16 bits: "40000" comes out as 40000 - 65536 = -25536.
    return static_cast<int16_t>(Parse(text, static_cast<unsigned>(base), base == 10, flags));
}

int32_t ParseNumber32(const char* text, NumberParseFlags* flags) {
    return static_cast<int32_t>(Parse(text, 10, true, flags));
}

int32_t ParseHex32(const char* text, NumberParseFlags* flags) {
    return static_cast<int32_t>(Parse(text, 16, false, flags));
}
