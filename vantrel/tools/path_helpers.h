#pragma once
// Taking paths apart and putting them together. Paths are byte strings in an
// ANSI code page that may hold double-byte characters: a double-byte
// character is always stepped over whole, so its second byte is never taken
// for a separator, a colon or a dot. Separators are the backslash and the
// slash.

#include <string>

// The process's ANSI code page; tests pass an explicit double-byte code page.
constexpr unsigned kAnsiCodePage = 0;

struct PathParts {
    std::string drive;     // "C:" or empty
    std::string folder;    // up to and including the last separator
    std::string name;      // before the last dot of what follows the folder
    std::string extension; // from that dot (included) to the end
};

PathParts SplitPath(const std::string& path, unsigned codePage = kAnsiCodePage);
std::string DirectoryOf(const std::string& path, unsigned codePage = kAnsiCodePage);
std::string PathWithoutExtension(const std::string& path, unsigned codePage = kAnsiCodePage);
std::string FileNameOf(const std::string& path, unsigned codePage = kAnsiCodePage);
// `extension` brings its own dot.
std::string ChangeExtension(const std::string& path, const std::string& extension,
                            unsigned codePage = kAnsiCodePage);
std::string WithTrailingBackslash(const std::string& path, unsigned codePage = kAnsiCodePage);

// True for an existing file or folder or the root of an existing drive;
// a name with a wildcard matches nothing.
bool PathExists(const std::string& path);
