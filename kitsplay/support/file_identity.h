#pragma once
// Which file a name or an open stream stands for, whatever the spelling that
// reached it: the device and inode on POSIX, the volume serial number and
// file index on Windows.

#include <cstdint>
#include <cstdio>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

struct FileIdentity {
    bool known = false; // false when there is no such file
    uint64_t volume = 0;
    uint64_t file = 0;
    uint32_t links = 0; // the names the file has
};

FileIdentity IdentityOfStream(std::FILE* stream);
// The file a DOS path names (see dosfile.h), following symbolic links.
FileIdentity IdentityOfPath(const char* dos_path);
#ifndef _WIN32
// The file whose status the system gave.
FileIdentity IdentityOfStat(const struct stat& info);
#endif

// True when both are known and are one file.
bool SameFile(const FileIdentity& a, const FileIdentity& b);

// How far a file's contents have come, as far as the system tells: its size
// and the times of the last changes to it (nanoseconds on POSIX, 100 ns
// steps on Windows).
struct FileVersion {
    bool known = false;
    uint64_t size = 0;
    int64_t modified = 0; // the contents
    int64_t changed = 0;  // the contents or the file's own data (POSIX)
};

FileVersion VersionOfStream(std::FILE* stream);
// True when both are known and no change lies between them.
bool SameVersion(const FileVersion& a, const FileVersion& b);
