#pragma once
// Reads a schematic sheet as kitsplay writes it: the header with the frame,
// one definition block per symbol, the placements and the closing lines.

#include <istream>
#include <string>

#include "kitsview/page_sink.h"

// Hands the sheet to the sink as it is read. False with error set
// ("line N: ...") when the text is not such a sheet.
bool ReadSchematicSheet(std::istream& in, PageSink& sink, std::string& error);
