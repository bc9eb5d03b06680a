#pragma once
// Whole-file reads and writes of the project file, with exclusive access.

#include <windows.h>

#include <string>

// False for a name that opens no file on a disk (a missing file, a folder, a
// device).
bool ReadFileExclusive(const std::string& path, std::string& bytes);

// Writes every byte to an open file. Tests pass their own to fail part-way.
using WriteAllFunction = bool (*)(HANDLE file, const std::string& bytes);
bool WriteAllBytes(HANDLE file, const std::string& bytes);

enum class ReplaceResult {
    Replaced,
    CannotOpen, // the file could not be opened for exclusive writing
    WriteFailed // opened, but the new contents could not be put in place
};

// Replaces the file's contents without ever leaving it half-written: the new
// bytes go to a temporary file in the same folder, which replaces the old
// file only once it is complete. The file is held with exclusive access
// meanwhile, so a file another program has open is refused as before.
ReplaceResult ReplaceFileExclusive(const std::string& path, const std::string& bytes,
                                   WriteAllFunction writeAll = WriteAllBytes);
