#pragma once
// Taking paths apart and putting them together. Paths are byte strings in an
// ANSI code page that may hold double-byte characters: a double-byte
// character is always stepped over whole, so its second byte is never taken
// for a separator, a colon or a dot. Separators are the backslash and the
// slash. Window-free: the lead bytes of the double-byte code pages are known
// here, not asked of the system.

#include <string>

// The process's ANSI code page (see SetAnsiCodePage); tests pass an explicit
// code page.
constexpr unsigned kAnsiCodePage = 0;

// What kAnsiCodePage stands for. The Windows program sets the system's ANSI
// code page once at start; until then it is read as a single-byte code page.
void SetAnsiCodePage(unsigned codePage);

// True when byte starts a double-byte character in codePage (932, 936, 949,
// 950 and 1361 have lead bytes; every other code page is single-byte).
bool IsLeadByte(unsigned char byte, unsigned codePage = kAnsiCodePage);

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
