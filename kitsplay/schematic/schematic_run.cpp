#include "schematic/schematic_run.h"

int DecompileSchematicLibrary(const char*, int32_t, int32_t) { return 1; }
