#pragma once
// The few file-system questions that several shell modules ask.

#include <cstdint>
#include <string>

// True for an existing file or folder or the root of an existing drive;
// a name with a wildcard matches nothing.
bool PathExists(const std::string& path);

// True for an existing file on a disk; false for a folder, a device (COM1,
// CON, NUL, a pipe), a wildcard or a missing name. A read from a device may
// never end.
bool IsDiskFile(const std::string& path);

// The size in bytes of an existing file (0 for a folder); -1 when the system
// cannot tell (the name is missing).
int64_t FileSizeOf(const std::string& path);
