#pragma once
// The record pass: every symbol of PartTable, in table order up to the first
// slot whose offset is 0, read from the library and written as a definition
// block. Each slot's extent becomes its xmax and ymax. After the first write
// that fails nothing more is written: the output's error stays set for the
// caller to find when it finishes the file.

#include <cstdio>

#include "schematic/library_head.h"

// Returns the number of symbols written, or -1 after "Error in reading
// library." when a record cannot be reached or an attribute text is too long.
int WriteSymbolDefinitions(std::FILE* library, std::FILE* names_file, std::FILE* values_file,
                           const TextAreas& areas, std::FILE* out);
