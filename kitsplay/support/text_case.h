#pragma once
// Letter case the DOS way: only the letters a to z and A to Z change.
// Character tests of the C locale, whatever locale the program runs in.

#include <string>

char UpperAscii(char c);
char LowerAscii(char c);
std::string UpperCased(const std::string& text);
void UpperCaseInPlace(char* text);
bool SameIgnoringCase(const char* a, const char* b);

// Space, tab, line feed, vertical tab, form feed, carriage return. In the
// header, since the scanners of the runs test every byte with it.
inline bool IsSpace(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
