/*
 * Hands the DOS path work to the C library, which already accepts both separators on Windows.
 */
#include "support/dosfile.h"

#include <cstring>
#include <sys/stat.h>

size_t DosReadText(void* buffer, size_t size, std::FILE* stream) {
    // The C library's text mode already reads this way.
    return std::fread(buffer, 1, size, stream);
}

bool StartsAtRootFolder(const char*) {
    return false;
}

std::FILE* DosOpen(const char* path, const char* mode) {
    return std::fopen(path, mode);
}

bool FileExists(const char* name) {
    struct _stat info;
    return !std::strpbrk(name, "?*") && _stat(name, &info) == 0;
}

bool DosResolve(const char* path, std::string& real) {
    real = path;
    // No lookup is done, so a missing folder shows only when the path is used.
    return true;
}

std::string OpenFailureReason(const char*, int error) {
    return std::strerror(error);
}
