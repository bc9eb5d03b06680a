#pragma once
// Files named by the paths the program builds. On Windows they are the
// system's own. On POSIX they are looked up as path_lookup.h says: both `\`
// and `/` separate, the spelling given wins, and only a component that does
// not exist as spelled matches an entry that differs in letter case. A new
// file keeps the name as built, inside the folder found that way.

#include <cstdio>
#include <string>

#include "support/path_lookup.h" // IsSeparator

std::FILE* DosOpen(const char* path, const char* mode);

// The name the system knows the path by: on POSIX the path found as DosOpen
// finds it, on Windows the path itself. False when a folder on the way does
// not exist (POSIX).
bool DosResolve(const char* path, std::string& real);

// Why path could not be opened or made, for a message: the system's reason
// for error (an errno value); on POSIX a folder on the way that does not
// exist is named.
std::string OpenFailureReason(const char* path, int error);

// True when the name holds neither "?" nor "*" and names a file or folder.
bool FileExists(const char* name);

// Reads up to size bytes of a stream opened in text mode ("r") the way DOS
// text mode does on every system: CR LF reads as LF, and a Ctrl-Z byte ends
// the input for this and every later read. Returns the bytes stored.
size_t DosReadText(void* buffer, size_t size, std::FILE* stream);

// True when arg is a POSIX absolute path rather than an option: it begins
// with "/", holds a further separator, and its first component names an
// existing folder at the root of the file system. Always false on Windows,
// where an argument beginning with "/" is an option.
bool StartsAtRootFolder(const char* arg);
