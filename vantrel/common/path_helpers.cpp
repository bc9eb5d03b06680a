/*
 * Splits and joins byte-string paths by walking them forward one whole character at a time.
 * SplitPath does the cutting, and the directory, file name and extension helpers only put its
 * parts back together. The steps come from NextCharacter, which relies on IsLeadByte and so on the
 * code page stored here by SetAnsiCodePage.
 */
#include "common/path_helpers.h"

#include <initializer_list>

namespace {

// Shared by the calls that pass kAnsiCodePage. The starting 0 matches no case in IsLeadByte, so
// nothing is a lead byte until it is set.
unsigned processCodePage = 0;

struct LeadRange {
    unsigned char first;
    unsigned char last;
};

bool InRanges(unsigned char byte, std::initializer_list<LeadRange> ranges) {
    for (const auto& range : ranges) {
        if (byte >= range.first && byte <= range.last) return true;
    }
    return false;
}

// Offset of the character after the one at `at`. A lead byte at the very end
// has no trail byte and counts as a character of its own.
std::string::size_type NextCharacter(const std::string& path, std::string::size_type at,
                                     unsigned codePage) {
    const auto byte = static_cast<unsigned char>(path[at]);
    if (at + 1 < path.size() && IsLeadByte(byte, codePage)) return at + 2;
    return at + 1;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

void SetAnsiCodePage(unsigned codePage) {
    processCodePage = codePage;
}

bool IsLeadByte(unsigned char byte, unsigned codePage) {
    if (codePage == kAnsiCodePage) codePage = processCodePage;
    switch (codePage) {
    case 932:
        return InRanges(byte, {{0x81, 0x9F}, {0xE0, 0xFC}});
    case 936:
    case 949:
    case 950:
        return InRanges(byte, {{0x81, 0xFE}});
    case 1361:
        return InRanges(byte, {{0x84, 0xD3}, {0xD8, 0xDE}, {0xE0, 0xF9}});
    default:
        return false;
    }
}

PathParts SplitPath(const std::string& path, unsigned codePage) {
    PathParts parts;
    std::string::size_type rest = 0;
    if (!path.empty()) {
        // The first character may take two bytes, so the colon is looked for behind it and not at
        // a fixed offset 1.
        const auto second = NextCharacter(path, 0, codePage);
        if (second < path.size() && path[second] == ':') {
            rest = second + 1;
            parts.drive = path.substr(0, rest);
        }
    }

    auto folderEnd = rest;        // one past the last separator
    auto dot = std::string::npos; // last dot after the folder
    for (auto at = rest; at < path.size();) {
        const auto next = NextCharacter(path, at, codePage);
        // Only one-byte steps are examined: in code page 932 a trail byte may be 0x5C, the value
        // of a backslash.
        if (next == at + 1) {
            if (IsSeparator(path[at])) {
                folderEnd = next;
                // A dot seen so far belonged to a folder name. "C:\a.b\c" gives the folder
                // "\a.b\", the name "c" and no extension.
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
        // A name that starts with its only dot is all extension: ".ini" gives an empty name and
        // ".ini".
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
    // An empty path stays empty, since a lone backslash would mean the root of the current drive.
    if (path.empty()) return path;
    std::string::size_type last = 0;
    // The last character is found from the front, because the final byte alone does not tell a
    // backslash from a trail byte.
    for (std::string::size_type at = 0; at < path.size(); at = NextCharacter(path, at, codePage))
        last = at;
    if (last + 1 == path.size() && path[last] == '\\') return path;
    return path + '\\';
}
