#pragma once
// Files named by DOS paths. On POSIX both `\` and `/` separate, and a path
// component that does not exist as spelled matches an existing entry that
// differs only in letter case. A new file keeps the name as built, inside the
// folder found that way. A drive letter cannot be opened on POSIX.

#include <cstdio>

// Either slash separates the parts of a path.
bool IsSeparator(char c);
std::FILE* DosOpen(const char* path, const char* mode);
int DosRemove(const char* path);
// True when the name holds neither "?" nor "*" and names a file or folder.
bool FileExists(const char* name);
// True when the two paths, as spelled, name the same file on DOS: letter case
// and the choice of separator do not count.
bool DosSameName(const char* a, const char* b);
