#pragma once
// Numbers in the records that kitsplay writes itself (page frames, placement
// lines, sheet records): plain decimal integers, nothing else allowed.

#include <cstdint>
#include <string_view>
#include <vector>

// A whole token: an optional '-' and decimal digits, within 32 bits.
bool ParseRecordNumber(std::string_view token, int32_t& value);

// The text split at every separator, each piece a record number.
bool ParseRecordNumbers(std::string_view text, std::string_view separator,
                        std::vector<int32_t>& values);

// A line of record numbers closed by ";", such as "1, 2, 3;".
bool ParseClosedRecordNumbers(std::string_view line, std::string_view separator,
                              std::vector<int32_t>& values);
