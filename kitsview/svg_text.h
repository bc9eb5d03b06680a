#pragma once
// Pieces of SVG text: numbers and escaped character data.

#include <cstdint>
#include <string>
#include <string_view>

std::string SvgNumber(int64_t value);

// value rounded to tenths, without a trailing ".0" and never "-0".
std::string SvgTenths(double value);

// 8-bit text of the Windows code page as ASCII XML: markup characters and
// every byte above 127 as character references, control bytes as "?".
std::string SvgEscape(std::string_view text);
