/*
 * Reads and replaces whole files while holding them without sharing. ReplaceFileExclusive keeps
 * the target open while WriteToNewTemporary fills a file beside it, then moves that file over the
 * target. FileHandle closes handles on the early returns, and its explicit Close is used where a
 * file must be closed before the next step can work.
 */
#include "projects/exclusive_file.h"

#include <algorithm>

#include "common/path_helpers.h"

namespace {

// Closes a file handle when it goes out of scope.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    // Marks the handle as closed, so the destructor or a second call does nothing and reports
    // success.
    bool Close() {
        if (!IsOpen()) return true;
        const bool closed = CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

  private:
    HANDLE handle_;
};

// CREATE_ALWAYS fits because GetTempFileNameA has already created the file empty. The flush puts
// the bytes on the disk before the move makes them the real file. Close comes first in the result,
// so that it runs after a failed write too and the caller can delete the file.
bool WriteToNewTemporary(const std::string& temporary, const std::string& bytes,
                         WriteAllFunction writeAll) {
    FileHandle file(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) return false;
    const bool written = writeAll(file.Get(), bytes) && FlushFileBuffers(file.Get()) != 0;
    return file.Close() && written;
}

} // namespace

bool ReadFileExclusive(const std::string& path, std::string& bytes) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    // A device (COM1, CON, NUL, a pipe) is no project file, and a read from
    // one may never end.
    if (!file.IsOpen() || GetFileType(file.Get()) != FILE_TYPE_DISK) return false;
    bytes.clear();
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file.Get(), buffer, sizeof(buffer), &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    return true;
}

bool WriteAllBytes(HANDLE file, const std::string& bytes) {
    std::string::size_type done = 0;
    // Pieces of at most 1 MiB keep the count within a DWORD: 2,500,000 bytes go out as 1,048,576
    // twice and then 402,848. A write of zero bytes counts as failure, since the loop would
    // otherwise not end. Empty input succeeds without a write.
    while (done < bytes.size()) {
        DWORD wrote = 0;
        const auto chunk =
            static_cast<DWORD>(std::min<std::string::size_type>(bytes.size() - done, 1u << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0) {
            return false;
        }
        done += wrote;
    }
    return true;
}

ReplaceResult ReplaceFileExclusive(const std::string& path, const std::string& bytes,
                                   WriteAllFunction writeAll) {
    FileHandle target(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!target.IsOpen()) return ReplaceResult::CannotOpen;
    // OPEN_ALWAYS creates a missing file and tells the difference only through the last error,
    // which must be read before another system call changes it.
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;

    std::string folder = DirectoryOf(path);
    // The temporary file has to be on the target's volume, because MoveFileExA without
    // MOVEFILE_COPY_ALLOWED does not move between volumes.
    if (folder.empty()) folder = ".";
    char temporary[MAX_PATH];
    bool replaced = GetTempFileNameA(folder.c_str(), "tsp", 0, temporary) != 0;
    if (replaced) {
        replaced = WriteToNewTemporary(temporary, bytes, writeAll);
        // The target is open without sharing, and the move could not replace it while this handle
        // exists.
        target.Close();
        replaced = replaced && MoveFileExA(temporary, path.c_str(),
                                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (!replaced) DeleteFileA(temporary);
    }
    if (!replaced) {
        // Still open if no temporary file could be made; DeleteFileA would then fail.
        target.Close();
        // An empty file of our own making would pose as a saved project.
        if (!existed) DeleteFileA(path.c_str());
        return ReplaceResult::WriteFailed;
    }
    return ReplaceResult::Replaced;
}
