#include "support/dosfile.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "support/text_case.h"

namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// The entry of folder that equals name but for letter case; the smallest one
// when there are several, so that the choice does not depend on the folder's
// order. Empty when there is none.
std::string MatchIgnoringCase(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::string();
    std::string best;
    while (dirent* entry = readdir(dir)) {
        if (SameIgnoringCase(entry->d_name, name.c_str()) && (best.empty() || entry->d_name < best))
            best = entry->d_name;
    }
    closedir(dir);
    return best;
}

// Turns a DOS path into the POSIX path of an existing entry, component by
// component. A last component that matches nothing keeps its spelling, for a
// file to be created. False when the path names a drive or a folder on the
// way does not exist.
bool Resolve(const char* dos_path, std::string& result) {
    if (dos_path[0] != '\0' && dos_path[1] == ':') return false;
    std::vector<std::string> parts;
    std::string part;
    for (const char* p = dos_path;; ++p) {
        if (*p == '\0' || IsSeparator(*p)) {
            if (!part.empty()) parts.push_back(part);
            part.clear();
            if (*p == '\0') break;
        } else {
            part += *p;
        }
    }
    if (parts.empty()) return false;
    std::string folder = IsSeparator(dos_path[0]) ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& name = parts[i];
        std::string spelled = folder + name;
        bool last = i + 1 == parts.size();
        if (name != "." && name != ".." && !Exists(spelled)) {
            std::string match = MatchIgnoringCase(folder, name);
            if (!match.empty()) {
                spelled = folder + match;
            } else if (!last) {
                return false;
            }
        }
        folder = last ? spelled : spelled + "/";
    }
    result = folder;
    return true;
}

constexpr int kEndOfText = 0x1A; // Ctrl-Z

} // namespace

size_t DosReadText(void* buffer, size_t size, std::FILE* stream) {
    auto* out = static_cast<unsigned char*>(buffer);
    size_t stored = 0;
    while (stored < size) {
        int c = std::getc(stream);
        if (c == EOF) break;
        if (c == kEndOfText) {
            // Put back, so that the next read ends here too.
            std::ungetc(c, stream);
            break;
        }
        if (c == '\r') {
            int next = std::getc(stream);
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                std::ungetc(next, stream);
        }
        out[stored++] = static_cast<unsigned char>(c);
    }
    return stored;
}

bool StartsAtRootFolder(const char* arg) {
    if (arg[0] != '/') return false;
    const char* end = arg + 1;
    while (*end && !IsSeparator(*end))
        ++end;
    if (*end == '\0' || end == arg + 1) return false;
    struct stat info;
    return stat(std::string(arg, end).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool DosResolve(const char* path, std::string& real) {
    return Resolve(path, real);
}

std::FILE* DosOpen(const char* path, const char* mode) {
    std::string real;
    if (!Resolve(path, real)) {
        errno = ENOENT;
        return nullptr;
    }
    // A folder is no file to read or write, as on DOS.
    struct stat info;
    if (stat(real.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return nullptr;
    }
    return std::fopen(real.c_str(), mode);
}

bool FileExists(const char* name) {
    std::string real;
    struct stat info;
    return !std::strpbrk(name, "?*") && Resolve(name, real) && stat(real.c_str(), &info) == 0;
}
