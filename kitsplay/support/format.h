#pragma once
// The support library's own printf-like formatter, used for console messages
// and assertion reports.
//
// A conversion is "%", flags, a width, "." and a precision, an optional "l"
// and a letter; letters may be upper or lower case. Flags, at most one of each
// group and in this order: "-" (left) or "|" (centre), " " or "+" (put before a
// number that has no "-"), "0" (pad with the pad character). Letters: c, d, u,
// o, x (16-bit arguments, 32-bit after "l"), s (the precision limits it), %,
// p (the next format character becomes the pad character), e/f/g (no
// floating-point converter is installed). A width is also a maximum: a longer
// result is cut to its first width characters before padding.

#include <cstdarg>
#include <cstddef>

constexpr size_t kMessageMax = 255; // characters of one formatted message

// Formats into out (kMessageMax + 1 bytes), NUL-terminated; returns the length.
size_t FormatText(char* out, const char* format, va_list args);
// The same for a message of at most max characters (out holds max + 1).
size_t FormatTextUpTo(char* out, size_t max, const char* format, va_list args);

// The same with the arguments given directly.
size_t FormatInto(char* out, const char* format, ...);
