#pragma once
// A decompiled page of either kind, told apart by its first line.

#include <istream>
#include <string>

#include "kitsview/page_sink.h"

// Reads a board design ("*P PCB") or a schematic sheet ("*P CAP") from the
// start of a seekable stream and hands it to the sink. False with error set
// when the text is neither or is damaged; the sink may then have had part of
// the page.
bool ReadPage(std::istream& in, PageSink& sink, std::string& error);
