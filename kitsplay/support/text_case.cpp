#include "support/text_case.h"

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string UpperCased(const std::string& text) {
    std::string result(text);
    for (char& c : result)
        c = UpperAscii(c);
    return result;
}

void UpperCaseInPlace(char* text) {
    for (; *text; ++text)
        *text = UpperAscii(*text);
}

bool SameIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (UpperAscii(*a) != UpperAscii(*b)) return false;
    // The loop stops at the first end, so equality needs both texts to end together: "AB" and
    // "abc" differ.
    return *a == *b;
}
