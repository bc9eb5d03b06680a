#pragma once
// The shell's one way to open, read and write files: every file the shell
// opens goes through OpenFile, and whole-file reads and writes behave alike
// wherever they are made.

#include <windows.h>

#include <string>

// Closes a file handle when it goes out of scope.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    FileHandle(FileHandle&& other) noexcept : handle_(other.handle_) {
        other.handle_ = INVALID_HANDLE_VALUE;
    }
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    // False when the system could not close it (a delayed write failed).
    bool Close();

  private:
    HANDLE handle_;
};

// Who else may open the file while the shell holds it.
inline constexpr DWORD kShareNone = 0;
inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// CreateFileA with normal attributes; GetLastError tells why a file did not
// open, and ERROR_ALREADY_EXISTS after OPEN_ALWAYS that it existed.
FileHandle OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition);

// One read of at most `size` bytes; tests pass their own to fail.
using ReadChunkFunction = bool (*)(HANDLE file, char* buffer, DWORD size, DWORD& got);
bool ReadChunk(HANDLE file, char* buffer, DWORD size, DWORD& got);

// Reads from the file's position to its end. On any failed read `bytes` is
// left empty and the result is false: a file is read whole or not at all.
bool ReadWholeFile(HANDLE file, std::string& bytes, ReadChunkFunction read = ReadChunk);

// Writes every byte at the file's position. Tests pass their own to fail
// part-way.
using WriteAllFunction = bool (*)(HANDLE file, const std::string& bytes);
bool WriteAllBytes(HANDLE file, const std::string& bytes);

// Makes `bytes` the file's whole contents from its start: writes them, cuts
// the file there and flushes it. False on any failure, which may leave the
// file changed: a caller that must keep the old contents writes a new file
// (ReplaceFileExclusive) instead.
bool WriteWholeFile(HANDLE file, const std::string& bytes,
                    WriteAllFunction writeAll = WriteAllBytes);
