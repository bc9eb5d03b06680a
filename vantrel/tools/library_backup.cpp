#include "tools/library_backup.h"

#include "common/path_helpers.h"
#include "common/win32_file.h"

namespace {

// Size of a file, or -1 when it cannot be asked for.
LONGLONG FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    return static_cast<LONGLONG>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

// Writes the copy's bytes into the library where it stands. Unlike a rename
// this works while another program reads the library, sharing it.
bool WriteOver(const std::string& copy, const std::string& library) {
    std::string bytes;
    {
        const FileHandle from = OpenFile(copy, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
        if (!from.IsOpen() || !ReadWholeFile(from.Get(), bytes)) return false;
    }
    FileHandle to = OpenFile(library, GENERIC_WRITE, kShareAll, OPEN_EXISTING);
    const bool written = to.IsOpen() && WriteWholeFile(to.Get(), bytes);
    return to.Close() && written;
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
    // The copy takes the library's attributes; a read-only one could not be
    // removed again.
    SetFileAttributesA(copy, FILE_ATTRIBUTE_NORMAL);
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
    if (MoveFileExA(copy_.c_str(), library_.c_str(), MOVEFILE_REPLACE_EXISTING)) return;
    // Should both fail, the copy stays where it is: the old bytes are not lost.
    if (WriteOver(copy_, library_)) DeleteFileA(copy_.c_str());
}
