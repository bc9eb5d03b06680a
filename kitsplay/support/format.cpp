/*
 * Turns a format and its arguments into bounded, NUL-terminated text. Ordinary characters go
 * straight to an Output; at each percent sign ReadConversion collects the flags and letter,
 * WriteConversion fetches the matching argument and renders it, and Emit cuts, signs and pads the
 * result. The pad character is shared by all calls in the process, so one message's setting
 * affects later ones.
 */
#include "support/format.h"

#include <cstdint>
#include <cstring>

#include "support/text_case.h"

namespace {

// Set by the "p" conversion and kept for every later message.
char pad_character = '0';

// Collects text in a caller's buffer of max + 1 bytes; characters beyond max are dropped silently,
// so the extra byte always has room for the NUL.
class Output {
  public:
    Output(char* out, size_t max) : out_(out), max_(max) {}
    void Put(char c) {
        if (length_ < max_) out_[length_++] = c;
    }
    void Put(const char* text, size_t count) {
        for (size_t i = 0; i < count; ++i)
            Put(text[i]);
    }
    void Pad(char c, size_t count) {
        for (size_t i = 0; i < count; ++i)
            Put(c);
    }
    size_t Finish() {
        out_[length_] = '\0';
        return length_;
    }

  private:
    char* out_;
    const size_t max_;
    size_t length_ = 0;
};

// Digits of value in base, most significant first; returns the count.
size_t Digits(uint32_t value, unsigned base, char* out) {
    // 32 bytes hold any 32-bit value even in base 2; the do loop runs once for 0, so that it gives
    // "0".
    char reversed[32];
    size_t count = 0;
    do {
        reversed[count++] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0);
    for (size_t i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    return count;
}

// The has_ flags keep an explicit 0 apart from none: "%.0s" writes nothing, "%s" the whole text.
struct Conversion {
    char justify = 0; // 0 right, '-' left, '|' centre
    char sign = 0;    // 0, ' ' or '+'
    bool pad = false;
    bool has_width = false;
    size_t width = 0;
    bool has_precision = false;
    size_t precision = 0;
    bool is_long = false;
    char letter = 0; // the conversion's letter, as written
};

size_t ReadNumber(const char*& p) {
    size_t value = 0;
    while (*p >= '0' && *p <= '9') {
        // Stops growing once the value has four digits, so it cannot overflow; the remaining
        // digits are still consumed, and 12345 reads as 1234.
        if (value < 1000) value = value * 10 + static_cast<size_t>(*p - '0');
        ++p;
    }
    return value;
}

// Puts one conversion result: cut to the width, sign, padding.
void Emit(Output& out, const Conversion& conversion, const char* body, size_t length,
          bool numeric) {
    // The cut comes before the sign is chosen and keeps the leading characters: 12345 in width 3
    // becomes 123.
    if (conversion.has_width && length > conversion.width) length = conversion.width;
    char sign = 0;
    if (numeric && conversion.sign && !(length > 0 && body[0] == '-')) sign = conversion.sign;
    size_t used = length + (sign ? 1 : 0);
    size_t padding =
        (conversion.has_width && conversion.width > used) ? conversion.width - used : 0;
    char fill = conversion.pad ? pad_character : ' ';
    size_t left = 0, right = 0;
    if (conversion.justify == '-') {
        right = padding;
    } else if (conversion.justify == '|') {
        // An odd remainder goes to the right: padding 5 splits into 2 and 3.
        left = padding / 2;
        right = padding - left;
    } else {
        left = padding;
    }
    // Right-justified numbers padded with the pad character keep their sign in
    // front, as in -0005.
    bool sign_first = numeric && conversion.pad && conversion.justify == 0;
    if (sign_first && length > 0 && body[0] == '-') {
        // The minus leaves body before the fill is written; padding was computed with it counted,
        // so -5 in "%05d" becomes -0005 while the pad character is 0.
        out.Put('-');
        ++body;
        --length;
    }
    if (sign_first && sign) out.Put(sign);
    out.Pad(fill, left);
    if (!sign_first && sign) out.Put(sign);
    out.Put(body, length);
    out.Pad(fill, right);
}

// Reads what follows a "%": flags, width, precision, "l" and the letter,
// which is NUL at the end of the format (then p stays on it).
Conversion ReadConversion(const char*& p) {
    Conversion conversion;
    if (*p == '-' || *p == '|') conversion.justify = *p++;
    if (*p == ' ' || *p == '+') conversion.sign = *p++;
    // A leading 0 is a flag, not part of the width: "%05d" gives pad and width 5.
    if (*p == '0') {
        conversion.pad = true;
        ++p;
    }
    if (*p >= '0' && *p <= '9') {
        conversion.has_width = true;
        conversion.width = ReadNumber(p);
    }
    if (*p == '.') {
        ++p;
        conversion.has_precision = true;
        conversion.precision = ReadNumber(p);
    }
    if (*p == 'l' || *p == 'L') {
        conversion.is_long = true;
        ++p;
    }
    conversion.letter = *p;
    if (conversion.letter != '\0') ++p;
    return conversion;
}

// Writes one conversion with its argument, if it takes one. A "p" takes its
// pad character from the format at p.
void WriteConversion(Output& out, const Conversion& conversion, const char*& p, va_list& args) {
    char text[40];
    const char letter = conversion.letter;
    switch (LowerAscii(letter)) {
    case 'c':
        text[0] = static_cast<char>(static_cast<int16_t>(va_arg(args, int)));
        Emit(out, conversion, text, 1, false);
        break;
    case 'd': {
        // Without "l" the argument is cut to 16 bits: 40000 prints as -25536.
        int32_t value = conversion.is_long ? static_cast<int32_t>(va_arg(args, long))
                                           : static_cast<int16_t>(va_arg(args, int));
        size_t length = 0;
        uint32_t magnitude = static_cast<uint32_t>(value);
        if (value < 0) {
            text[length++] = '-';
            // Negating as unsigned is defined even for -2147483648, whose magnitude int32_t cannot
            // hold.
            magnitude = 0u - magnitude;
        }
        length += Digits(magnitude, 10, text + length);
        Emit(out, conversion, text, length, true);
        break;
    }
    case 'u':
    case 'o':
    case 'x': {
        uint32_t value = conversion.is_long ? static_cast<uint32_t>(va_arg(args, unsigned long))
                                            : static_cast<uint16_t>(va_arg(args, unsigned));
        unsigned base = LowerAscii(letter) == 'u' ? 10 : LowerAscii(letter) == 'o' ? 8 : 16;
        Emit(out, conversion, text, Digits(value, base, text), true);
        break;
    }
    case 's': {
        const char* s = va_arg(args, const char*);
        if (!s) s = "(null)";
        // The whole text is measured before the precision applies, so s must be NUL-terminated
        // even when a precision is given.
        size_t length = std::strlen(s);
        if (conversion.has_precision && length > conversion.precision)
            length = conversion.precision;
        Emit(out, conversion, s, length, false);
        break;
    }
    case '%':
        out.Put('%');
        break;
    case 'p':
        // Takes effect for the conversions after it; a "p" at the format's end leaves the setting
        // alone.
        if (*p) pad_character = *p++;
        break;
    case 'e':
    case 'f':
    case 'g': {
        static const char kNoFloat[] = "See StrFmtFlts()";
        // The double is consumed though not shown, so that later arguments stay aligned.
        va_arg(args, double);
        Emit(out, conversion, kNoFloat, sizeof(kNoFloat) - 1, false);
        break;
    }
    default:
        // An unknown letter is echoed and takes no argument: "%q" prints as %q.
        out.Put('%');
        out.Put(letter);
        break;
    }
}

} // namespace

size_t FormatText(char* out_buffer, const char* format, va_list args) {
    return FormatTextUpTo(out_buffer, kMessageMax, format, args);
}

size_t FormatTextUpTo(char* out_buffer, size_t max, const char* format, va_list args) {
    // A copy of its own to hand on: where va_list is an array, the parameter
    // is only a pointer.
    va_list rest;
    va_copy(rest, args);
    Output out(out_buffer, max);
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            out.Put(*p++);
            continue;
        }
        ++p;
        const Conversion conversion = ReadConversion(p);
        // A format that ends inside a conversion shows just the percent sign; its flags are
        // dropped.
        if (conversion.letter == '\0') {
            out.Put('%');
            break;
        }
        WriteConversion(out, conversion, p, rest);
    }
    va_end(rest);
    return out.Finish();
}

size_t FormatInto(char* out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    size_t length = FormatText(out, format, args);
    va_end(args);
    return length;
}
