#pragma once
// The two looks at the file system that the path lookup (path_lookup.h)
// takes: the system's own calls on POSIX, the standard library's elsewhere.

#include <string>
#include <vector>

// What lies at a path itself, a symbolic link not followed. A path whose
// status cannot be taken has nothing; a link that leads nowhere is a link.
enum class PathEntry { kNone, kLink, kOther };

PathEntry EntryAt(const std::string& path);

// The names of the entries of folder (the current one when empty), without
// "." and ".."; as many as could be read.
std::vector<std::string> NamesIn(const std::string& folder);
