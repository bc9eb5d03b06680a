#pragma once
// Letter case the DOS way: only the letters a to z and A to Z change.

#include <string>

char UpperAscii(char c);
char LowerAscii(char c);
std::string UpperCased(const std::string& text);
void UpperCaseInPlace(char* text);
bool SameIgnoringCase(const char* a, const char* b);
