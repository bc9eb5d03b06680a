#include "tools/library_backup.h"

#include "common/file_system.h"
#include "common/path_helpers.h"
#include "common/win32_file.h"

namespace {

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
    const int64_t size = FileSizeOf(library);
    existed_ = size >= 0;
    settled_ = false;
    if (size <= 0) return true;
    std::string folder = DirectoryOf(library);
    if (folder.empty()) folder = ".";
    char copy[MAX_PATH] = {};
    if (GetTempFileNameA(folder.c_str(), "lib", 0, copy) == 0) {
        settled_ = true;
        return false;
    }
    copy_ = copy;
    if (!CopyFileA(library.c_str(), copy, FALSE)) {
        DeleteFileA(copy);
        settled_ = true;
        return false;
    }
    // The copy takes the library's attributes; a read-only one could not be
    // removed again.
    SetFileAttributesA(copy, FILE_ATTRIBUTE_NORMAL);
    held_ = true;
    return true;
}

void LibraryBackup::Restore() {
    if (settled_) return;
    settled_ = true;
    if (held_) {
        PutBack();
    } else if (!existed_) {
        DeleteFileA(library_.c_str());
    } else {
        // It was empty: whatever the compiler left goes.
        FileHandle file = OpenFile(library_, GENERIC_WRITE, kShareAll, OPEN_EXISTING);
        if (file.IsOpen()) WriteWholeFile(file.Get(), std::string());
    }
}

void LibraryBackup::Drop() {
    settled_ = true;
    if (!held_) return;
    held_ = false;
    DeleteFileA(copy_.c_str());
}

void LibraryBackup::PutBack() {
    held_ = false;
    if (MoveFileExA(copy_.c_str(), library_.c_str(), MOVEFILE_REPLACE_EXISTING)) return;
    // Should both fail, the copy stays where it is: the old bytes are not lost.
    if (WriteOver(copy_, library_)) DeleteFileA(copy_.c_str());
}
