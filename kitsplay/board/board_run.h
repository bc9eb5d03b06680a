#pragma once
#include <cstdint>

// The board run: LibraryPath becomes the board design DesignPath. The halves
// of the page size are both 0 with /P when the page is to be searched.
// Returns 0 on success, 1 on failure (after its own message).
int DecompileBoardLibrary(int32_t half_width, int32_t half_height);
