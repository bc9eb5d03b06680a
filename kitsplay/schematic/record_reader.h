#pragma once
// Reading one symbol record. A record is whole only when every field, list
// element and attribute text lies inside the file.

#include <cstdio>

#include "schematic/area_text.h"
#include "schematic/symbol_record.h"
#include "support/library_reader.h"

// Whether a record's lists are kept or only read through, for the extents
// and for the errors of the texts.
enum class RecordLists { Keep, Skip };

enum class RecordRead {
    kWhole,
    kCut,         // the end of the file came before the record's end
    kTextTooLong, // an attribute text longer than kAreaWordMax
};

// Reads the record at the current position of library and the texts of its
// attributes from names and values, in file order, up to the first field
// or text that the end of the file cuts short or that is too long. With Skip
// the lists are left empty; a cut record's lists hold no more than was read.
RecordRead ReadSymbolRecord(LibraryReader& library, AreaWords& names, AreaWords& values,
                            SymbolRecord& record, RecordLists lists = RecordLists::Keep);
