#include "common/exclusive_file.h"

#include "common/path_helpers.h"

namespace {

bool WriteToNewTemporary(const std::string& temporary, const std::string& bytes,
                         WriteAllFunction writeAll) {
    FileHandle file = OpenFile(temporary, GENERIC_WRITE, kShareNone, CREATE_ALWAYS);
    if (!file.IsOpen()) return false;
    const bool written = WriteWholeFile(file.Get(), bytes, writeAll);
    return file.Close() && written;
}

} // namespace

bool ReadFileExclusive(const std::string& path, std::string& bytes, ReadChunkFunction read) {
    bytes.clear();
    FileHandle file = OpenFile(path, GENERIC_READ, kShareNone, OPEN_EXISTING);
    // A device (COM1, CON, NUL, a pipe) is no file on a disk, and a read from
    // one may never end.
    if (!file.IsOpen() || GetFileType(file.Get()) != FILE_TYPE_DISK) return false;
    return ReadWholeFile(file.Get(), bytes, read);
}

ReplaceResult ReplaceFileExclusive(const std::string& path, const std::string& bytes,
                                   WriteAllFunction writeAll) {
    FileHandle target = OpenFile(path, GENERIC_READ | GENERIC_WRITE, kShareNone, OPEN_ALWAYS);
    if (!target.IsOpen()) return ReplaceResult::CannotOpen;
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;

    std::string folder = DirectoryOf(path);
    if (folder.empty()) folder = ".";
    char temporary[MAX_PATH];
    bool replaced = GetTempFileNameA(folder.c_str(), "tsp", 0, temporary) != 0;
    if (replaced) {
        replaced = WriteToNewTemporary(temporary, bytes, writeAll);
        target.Close();
        replaced = replaced && MoveFileExA(temporary, path.c_str(),
                                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (!replaced) DeleteFileA(temporary);
    }
    if (!replaced) {
        target.Close();
        // An empty file of our own making would pose as a saved one.
        if (!existed) DeleteFileA(path.c_str());
        return ReplaceResult::WriteFailed;
    }
    return ReplaceResult::Replaced;
}
