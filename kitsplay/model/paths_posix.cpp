#include "model/paths.h"

#include <climits>

#include "support/dosfile.h"

// The system counts the NUL in its limit.
const int kPathMax = PATH_MAX - 1;
static_assert(PATH_MAX <= kPathRoom, "a path buffer holds the system's longest path");
// The longest value the setup-file reader reads whole (its tokens hold 254
// characters, and a longer one is cut to that).
const int kSetupFolderMax = 253;

namespace {

// Both slashes separate; the path as built has only "/".
std::string WithSlashes(const char* text) {
    std::string result(text);
    for (char& c : result)
        if (IsSeparator(c)) c = '/';
    return result;
}

} // namespace

std::string PathSpelling(const char* text) {
    return text;
}

bool MakePath(char* dest, const char* arg, const char* default_dir, const char* ext, bool force) {
    while (*arg == ' ')
        ++arg;
    const std::string given = WithSlashes(arg);
    const size_t name_start = given.rfind('/') + 1; // 0 without a folder
    std::string directory = given.substr(0, name_start);
    const size_t dot = given.rfind('.');
    const bool has_extension = dot != std::string::npos && dot >= name_start;
    std::string name =
        given.substr(name_start, has_extension ? dot - name_start : std::string::npos);
    std::string extension = has_extension ? given.substr(dot) : std::string();

    if (directory.empty()) directory = WithSlashes(default_dir);
    if (extension.empty() || force) extension = ext;

    // An empty default folder is the current one.
    std::string path = directory;
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    if (!extension.empty() && extension[0] != '.') path += '.';
    path += extension;
    return DeliverPath(dest, path);
}

bool NamesItsFolder(const char* arg) {
    for (; *arg; ++arg)
        if (IsSeparator(*arg)) return true;
    return false;
}

bool SetExtension(char* dest, const char* path, const char* ext) {
    const std::string given(path);
    const size_t name_start = given.find_last_of("/\\") + 1;
    const size_t dot = given.rfind('.');
    const bool has_extension = dot != std::string::npos && dot >= name_start;
    return DeliverPath(dest, given.substr(0, has_extension ? dot : std::string::npos) + ext);
}
