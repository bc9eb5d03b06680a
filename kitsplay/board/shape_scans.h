#pragma once
// Reading the shapes of a large library side by side. Each shape's text is
// read on its own, from its offset, so the shapes are shared out among the
// run's own reader and further readers of the same file, each on a thread.
// A small library is read by the run's reader alone, as threads would cost
// more than they save.

#include <vector>

#include "board/shape_copy.h"
#include "model/part_table.h"
#include "support/library_reader.h"

// What each shape of slots 0 to count - 1 of parts holds, in slot order; the
// offsets of those slots must be reachable. library_path names the library
// that library reads, for the further readers; one that cannot be opened, or
// that finds another file, is done without.
std::vector<ShapeScan> ScanShapes(const PartTable& parts, int count, LibraryReader& library,
                                  const char* library_path);
