#include "common/file_system.h"

#include <windows.h>

bool PathExists(const std::string& path) {
    // The file system would treat these as patterns; a pattern names no one path.
    if (path.find_first_of("*?") != std::string::npos) return false;
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void DeleteDesignLog(const std::string& logFile) {
    if (!logFile.empty()) DeleteFileA(logFile.c_str());
}
