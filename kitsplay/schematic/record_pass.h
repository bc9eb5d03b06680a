#pragma once
// The record pass: every symbol of the part table, in table order up to the
// first slot whose offset is 0, read from the library and, when whole,
// written as a definition block. Each slot's extent becomes its xmax and
// ymax; a record cut short by the end of the file is left out. After the
// first text that definitions refuses nothing more is added: the failure
// stays for the caller to find when it finishes the definitions.

#include "model/part_table.h"
#include "model/part_texts.h"
#include "model/whole_parts.h"
#include "schematic/library_head.h"
#include "support/library_reader.h"

// The records are read through records, the attribute names and values each
// through a reader of its own; whole keeps the whole symbols and counts them.
// False after "Error in reading library." when a record cannot be reached or
// an attribute text is too long.
bool WriteSymbolDefinitions(LibraryReader& records, LibraryReader& names, LibraryReader& values,
                            const TextAreas& areas, PartTable& parts, WholeParts& whole,
                            PartTexts& definitions);
