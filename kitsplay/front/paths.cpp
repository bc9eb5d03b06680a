/*
 * Defines the run's path buffers, each kPathMax characters plus a NUL.
 */
#include "front/paths.h"

char LibraryPath[kPathMax + 1];
char DesignPath[kPathMax + 1];
char SheetPath[kPathMax + 1];
char TempPath[kPathMax + 1];
