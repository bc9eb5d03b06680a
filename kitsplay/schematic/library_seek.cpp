/*
 * Refuses positions above INT32_MAX before the cast, since long has only 32 bits on some
 * platforms.
 */
#include "schematic/library_seek.h"

bool SeekLibrary(std::FILE* file, uint32_t position) {
    if (position > INT32_MAX) return false;
    return std::fseek(file, static_cast<long>(position), SEEK_SET) == 0;
}
