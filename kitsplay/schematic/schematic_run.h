#pragma once
#include <cstdint>

// The schematic run: LibraryPath becomes the sheet SheetPath. Returns 0 on
// success, 1 on failure (after its own message).
int DecompileSchematicLibrary(const char* library_arg, int32_t half_width, int32_t half_height);
