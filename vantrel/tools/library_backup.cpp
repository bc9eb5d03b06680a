#include "tools/library_backup.h"

#include <windows.h>

#include "common/path_helpers.h"

namespace {

// Size of a file, or -1 when it cannot be asked for.
LONGLONG FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    return static_cast<LONGLONG>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

} // namespace

bool LibraryBackup::Keep(const std::string& library) {
    library_ = library;
    if (FileSize(library) <= 0) return true;
    std::string folder = DirectoryOf(library);
    if (folder.empty()) folder = ".";
    char copy[MAX_PATH] = {};
    if (GetTempFileNameA(folder.c_str(), "lib", 0, copy) == 0) return false;
    copy_ = copy;
    if (!CopyFileA(library.c_str(), copy, FALSE)) {
        DeleteFileA(copy);
        return false;
    }
    held_ = true;
    return true;
}

void LibraryBackup::Finish(bool compilerRan) {
    if (!held_) return;
    if (!compilerRan || FileSize(library_) == 0) {
        PutBack();
        return;
    }
    Drop();
}

void LibraryBackup::Drop() {
    if (!held_) return;
    held_ = false;
    DeleteFileA(copy_.c_str());
}

void LibraryBackup::PutBack() {
    if (!held_) return;
    held_ = false;
    // Should that fail, the copy stays where it is: the old bytes are not lost.
    MoveFileExA(copy_.c_str(), library_.c_str(), MOVEFILE_REPLACE_EXISTING);
}
