#pragma once
// Pieces of SVG and HTML text: numbers and escaped character data.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

std::string SvgNumber(int64_t value);

// value rounded to tenths, without a trailing ".0" and never "-0".
std::string SvgTenths(double value);

// 8-bit text of the Windows code page, as kitsplay's names are, in UTF-8;
// a byte the code page leaves without a character becomes "?".
std::string CodePageToUtf8(std::string_view text);

bool IsUtf8(std::string_view text);
std::size_t Utf8Length(std::string_view utf8); // in characters

// UTF-8 text as ASCII XML (for SVG and HTML alike): markup characters and
// every character above 127 as character references, control characters
// and bytes that are not UTF-8 as "?".
std::string XmlText(std::string_view utf8);

// 8-bit text of the code page as ASCII XML.
std::string SvgEscape(std::string_view text);
