#pragma once
// The sheet's definition block of one symbol.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "schematic/symbol_record.h"

// Bytes of the block handed over at a time, at least: a symbol's lists can
// make a block of megabytes.
constexpr size_t kSymbolPieceSize = 1 << 14;

// "*S" and the name, the extent, the point line and the three record lists,
// each list closed by ";"; every line ends with CR LF. The block goes to emit
// in order, in pieces of kSymbolPieceSize bytes or a little more, the last
// one shorter. Stops as soon as emit returns false; false then.
bool FormatSymbolBlock(std::string_view name, const SymbolRecord& record,
                       const std::function<bool(std::string_view)>& emit);
