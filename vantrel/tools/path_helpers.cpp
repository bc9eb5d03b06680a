/*
 * Splits byte-string paths into drive, folder, name and extension, and builds the other path
 * operations on that split. SplitPath does one forward pass, stepping with NextCharacter; the
 * functions below it join the parts they need. The four parts joined in order always give back the
 * original path. WithTrailingBackslash makes its own pass, because it needs the start of the last
 * character.
 */
#include "tools/path_helpers.h"

#include <windows.h>

namespace {

// Offset of the character after the one at `at`. A lead byte at the very end
// has no trail byte and counts as a character of its own.
std::string::size_type NextCharacter(const std::string& path, std::string::size_type at,
                                     unsigned codePage) {
    const auto byte = static_cast<BYTE>(path[at]);
    if (at + 1 < path.size() && IsDBCSLeadByteEx(codePage, byte)) return at + 2;
    return at + 1;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

PathParts SplitPath(const std::string& path, unsigned codePage) {
    PathParts parts;
    std::string::size_type rest = 0;
    if (!path.empty()) {
        const auto second = NextCharacter(path, 0, codePage);
        if (second < path.size() && path[second] == ':') {
            rest = second + 1;
            parts.drive = path.substr(0, rest);
        }
    }

    // For C:\lib\a.b.l55, rest is 2, folderEnd ends at 7 and dot at 10, giving the folder \lib\,
    // the name a.b and the extension .l55.
    auto folderEnd = rest;        // one past the last separator
    auto dot = std::string::npos; // last dot after the folder
    for (auto at = rest; at < path.size();) {
        const auto next = NextCharacter(path, at, codePage);
        // Only single-byte characters are tested, so a trail byte equal to a backslash or a dot is
        // passed over.
        if (next == at + 1) {
            if (IsSeparator(path[at])) {
                folderEnd = next;
                // A dot seen before this separator belongs to a folder name, not to an extension.
                dot = std::string::npos;
            } else if (path[at] == '.') {
                dot = at;
            }
        }
        at = next;
    }
    parts.folder = path.substr(rest, folderEnd - rest);
    if (dot == std::string::npos) {
        parts.name = path.substr(folderEnd);
    } else {
        parts.name = path.substr(folderEnd, dot - folderEnd);
        parts.extension = path.substr(dot);
    }
    return parts;
}

std::string DirectoryOf(const std::string& path, unsigned codePage) {
    const auto parts = SplitPath(path, codePage);
    return parts.drive + parts.folder;
}

std::string PathWithoutExtension(const std::string& path, unsigned codePage) {
    const auto parts = SplitPath(path, codePage);
    return parts.drive + parts.folder + parts.name;
}

std::string FileNameOf(const std::string& path, unsigned codePage) {
    const auto parts = SplitPath(path, codePage);
    return parts.name + parts.extension;
}

std::string ChangeExtension(const std::string& path, const std::string& extension,
                            unsigned codePage) {
    return PathWithoutExtension(path, codePage) + extension;
}

std::string WithTrailingBackslash(const std::string& path, unsigned codePage) {
    // An empty path stays empty; a lone backslash would mean the root of the current drive.
    if (path.empty()) return path;
    std::string::size_type last = 0;
    for (std::string::size_type at = 0; at < path.size(); at = NextCharacter(path, at, codePage))
        last = at;
    // When the last character is double-byte, last + 1 falls short of the size. A trail byte that
    // equals a backslash therefore still gets a real one appended.
    if (last + 1 == path.size() && path[last] == '\\') return path;
    return path + '\\';
}
