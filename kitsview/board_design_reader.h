#pragma once
// Reads a board design as kitsplay writes it: the header with the page, the
// technology block, the board outline shape, the shape definitions and the
// component records, closed by ";".

#include <istream>
#include <string>

#include "kitsview/page_sink.h"

// Hands the design to the sink as it is read. False with error set
// ("line N: ...") when the text is not such a design.
bool ReadBoardDesign(std::istream& in, PageSink& sink, std::string& error);
