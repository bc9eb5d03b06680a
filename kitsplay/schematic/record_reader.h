#pragma once
// Reading one symbol record. The end of the file is not detected: a missing
// word reads as -1 and a missing byte as 255.

#include <cstdio>

#include "schematic/library_head.h"
#include "schematic/symbol_record.h"
#include "support/library_reader.h"

// Whether a record's lists are kept or only read through, for the extents
// and for the errors of the texts.
enum class RecordLists { Keep, Skip };

// Reads the record at the current position of library and the texts of its
// attributes through names and values. Fails, without a message, when an attribute
// text is longer than kAreaWordMax. With Skip the lists are left empty.
bool ReadSymbolRecord(LibraryReader& library, LibraryReader& names, LibraryReader& values,
                      const TextAreas& areas, SymbolRecord& record,
                      RecordLists lists = RecordLists::Keep);
