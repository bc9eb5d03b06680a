#include "board/board_run.h"

int DecompileBoardLibrary(int32_t, int32_t) { return 1; }
