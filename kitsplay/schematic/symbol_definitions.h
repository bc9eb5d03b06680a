#pragma once
// The symbols' definition blocks. Each record is read twice: while the
// library is read, for the symbol's extent and to find whether it is whole,
// and again when the sheet is written, to format its block straight into the
// sheet. The blocks, often several times the size of the library, are then
// neither held nor written anywhere else first.

#include <cstdint>
#include <cstdio>

#include "model/part_table.h"
#include "model/part_texts.h"
#include "model/whole_parts.h"
#include "schematic/area_text.h"
#include "schematic/library_head.h"
#include "schematic/symbol_record.h"
#include "support/library_reader.h"

class SymbolDefinitions final : public PartRemaker {
  public:
    // The records are read through records, the attribute names and values
    // each through a file of their own, so that each keeps its position.
    SymbolDefinitions(LibraryReader& records, std::FILE* names, std::FILE* values,
                      const TextAreas& areas, PartTable& parts)
        : records_(records), names_(names, areas.name_area), values_(values, areas.value_area),
          parts_(parts) {}

    // Every symbol of the part table, in table order up to the first slot
    // whose offset is 0: each slot's extent becomes its xmax and ymax, a
    // record cut short by the end of the file is left out, and the block of
    // each whole one is noted in definitions. whole keeps the whole symbols
    // and counts them. False after "Error in reading library." when a record
    // cannot be reached or an attribute text is too long.
    bool Measure(WholeParts& whole, PartTexts& definitions);

    // The block of the whole symbol in slot part, read again.
    PartTextsWritten Remake(uint32_t part, std::FILE* output) override;

  private:
    LibraryReader& records_;
    AreaWords names_, values_;
    PartTable& parts_;
    SymbolRecord record_;
};
