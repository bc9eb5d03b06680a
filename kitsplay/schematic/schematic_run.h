#pragma once
// The schematic run: the plan's library becomes the sheet at its sheet_path.

#include <cstdint>

#include "model/part_table.h"
#include "model/run_plan.h"

// The halves of the page size are both 0 with /P when the page is to be
// searched. Returns 0 on success, 1 on failure (after its own message).
int DecompileSchematicLibrary(const RunPlan& plan, PartTable& parts, int32_t half_width,
                              int32_t half_height);
