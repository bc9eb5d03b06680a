#pragma once
// Whole-file reads and writes with exclusive access: no other program has
// the file open meanwhile (the project file, the saved e-mail file).

#include <string>

#include "common/win32_file.h"

// The file's whole contents. False, with `bytes` empty, for a name that
// opens no file on a disk (a missing file, a folder, a device) and for a
// file whose read fails part-way: a file is read whole or not at all.
bool ReadFileExclusive(const std::string& path, std::string& bytes,
                       ReadChunkFunction read = ReadChunk);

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
