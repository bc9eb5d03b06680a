/*
 * Reads in blocks of 4096 bytes until nothing more comes, so the file's size need not be known
 * beforehand.
 */
#include "common/file_bytes.h"

std::string ReadAndClose(std::FILE* file) {
    std::string bytes;
    if (!file) return bytes;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
        bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

std::string FileBytes(const std::string& path) {
    return ReadAndClose(std::fopen(path.c_str(), "rb"));
}
