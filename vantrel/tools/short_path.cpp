/*
 * Asks Windows for a path's short form and falls back to the path itself.
 */
#include "tools/short_path.h"

#include <windows.h>

std::string ShortForm(const std::string& path) {
    char shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    // On a buffer too small the call returns the size needed, not a length written.
    if (length == 0 || length >= MAX_PATH) return path;
    return std::string(shortPath, length);
}
