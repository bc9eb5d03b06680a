#pragma once
// Number parsers for setup-file values. Leading blanks and tabs are skipped;
// reading stops at the first character that is not a digit of the base;
// results wrap around on overflow. Each call can record two flags for its
// caller: no digit was read, and nothing but blanks and tabs follows the
// number (an empty text is complete and reads as 0).

#include <cstdint>

struct NumberParseFlags {
    bool no_digits;
    bool complete;
};

// base 10: optional "-" or "+"; base 16: optional "0x", no sign; base 8: no
// sign. Any other base reads as 10. The flags go to flags when it is given.
int16_t ParseNumber16(const char* text, int base, NumberParseFlags* flags = nullptr);
// Decimal with optional "-" or "+".
int32_t ParseNumber32(const char* text, NumberParseFlags* flags = nullptr);
// Hexadecimal, optional "0x".
int32_t ParseHex32(const char* text, NumberParseFlags* flags = nullptr);
