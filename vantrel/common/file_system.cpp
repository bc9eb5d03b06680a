#include "common/file_system.h"

#include <windows.h>

namespace {

// The file system would treat these as patterns; a pattern names no one path.
bool HasWildcard(const std::string& path) {
    return path.find_first_of("*?") != std::string::npos;
}

} // namespace

bool PathExists(const std::string& path) {
    if (HasWildcard(path)) return false;
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsDiskFile(const std::string& path) {
    if (path.empty() || HasWildcard(path)) return false;
    // Opened for no access, only to ask what it is; a folder does not open this way.
    const HANDLE file =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool disk = GetFileType(file) == FILE_TYPE_DISK;
    CloseHandle(file);
    return disk;
}

void DeleteDesignLog(const std::string& logFile) {
    if (!logFile.empty()) DeleteFileA(logFile.c_str());
}
