#include "common/file_system.h"

#include "common/win32_file.h"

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
    const FileHandle file = OpenFile(path, 0, kShareAll, OPEN_EXISTING);
    return file.IsOpen() && GetFileType(file.Get()) == FILE_TYPE_DISK;
}

int64_t FileSizeOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (HasWildcard(path) || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return static_cast<int64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}
