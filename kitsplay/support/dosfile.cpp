// Interim file access; replaced by the DOS-path port.
#include "support/dosfile.h"

#include <cstring>
#include <sys/stat.h>

std::FILE* DosOpen(const char* path, const char* mode) { return std::fopen(path, mode); }
int DosRemove(const char* path) { return std::remove(path); }
bool FileExists(const char* name) {
    struct stat info;
    return !std::strpbrk(name, "?*") && stat(name, &info) == 0;
}
