/*
 * Filters paths before they reach the system: UsablePath turns an unfit path into an empty string,
 * and the other functions build on that answer.
 */
#include "common/path_limits.h"

#include <algorithm>

#include "common/path_helpers.h"

namespace {

bool HasControlCharacter(const std::string& text) {
    // The cast matters: where char is signed, bytes from 0x80 up would be negative and count as
    // control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

} // namespace

std::string UsablePath(const std::string& path) {
    if (path.size() > kMaxPathChars || HasControlCharacter(path)) return std::string();
    return path;
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
    return UsablePath(folder + name);
}

FileDialogStart UsableDialogStart(const std::string& folder, const std::string& name) {
    FileDialogStart start;
    // At least one character of a file name must fit behind the folder.
    if (!UsablePath(folder).empty() && WithTrailingBackslash(folder).size() < kMaxPathChars)
        start.folder = folder;
    // The strict comparison leaves room for the NUL: 255 characters pass, 256 do not.
    if (!UsablePath(name).empty() && name.size() < kFileDialogNameBuffer) start.name = name;
    return start;
}
