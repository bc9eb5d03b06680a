#include "common/file_system.h"

#include <windows.h>

#include "common/path_limits.h"

bool PathExists(const std::string& path) {
    // The file system would treat these as patterns; a pattern names no one path.
    if (path.find_first_of("*?") != std::string::npos) return false;
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void DeleteDesignLog(const std::string& logFile) {
    // Never a file under a name that was cut or that no file can have.
    if (!logFile.empty() && UsablePath(logFile) == logFile) DeleteFileA(logFile.c_str());
}
