#pragma once
// The sheet's definition block of one symbol.

#include <string>

#include "schematic/symbol_record.h"

// "*S" and the name, the extent, the point line and the three record lists,
// each list closed by ";"; every line ends with CR LF.
std::string FormatSymbolBlock(const std::string& name, const SymbolRecord& record);
