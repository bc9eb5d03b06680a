#pragma once
// Reading one symbol record. The end of the file is not detected: a missing
// word reads as -1 and a missing byte as 255.

#include <cstdio>

#include "schematic/library_head.h"
#include "support/library_reader.h"
#include "schematic/symbol_record.h"

// Reads the record at the current position of library and the texts of its
// attributes through names and values. Fails, without a message, when an attribute
// text is longer than kAreaWordMax.
bool ReadSymbolRecord(LibraryReader& library, LibraryReader& names, LibraryReader& values,
                      const TextAreas& areas, SymbolRecord& record);
