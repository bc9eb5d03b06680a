#include "support/dosfile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "support/path_lookup.h"

namespace {

constexpr int kEndOfText = 0x1A; // Ctrl-Z

// The file just opened, unless it is a folder: a folder is no file to read
// or write, as on DOS.
std::FILE* NoFolder(std::FILE* file) {
    struct stat info;
    if (!file || fstat(fileno(file), &info) != 0 || !S_ISDIR(info.st_mode)) return file;
    std::fclose(file);
    errno = EISDIR;
    return nullptr;
}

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
    return LookUpPath(path, real);
}

std::string OpenFailureReason(const char* path, int error) {
    std::string missing;
    if (error == ENOENT && !LookUpPath(path, missing) && !missing.empty())
        return "the folder " + missing + " does not exist";
    return std::strerror(error);
}

std::FILE* DosOpen(const char* path, const char* mode) {
    // A path that opens as spelled is the path the lookup finds, so a mode
    // that makes no file tries it first: one call for the usual case. A
    // mode that does make one must not make it before the lookup has placed
    // it.
    if (mode[0] == 'r' && !std::strchr(path, '\\'))
        if (std::FILE* file = std::fopen(path, mode)) return NoFolder(file);
    std::string real;
    if (!LookUpPath(path, real)) {
        errno = ENOENT;
        return nullptr;
    }
    return NoFolder(std::fopen(real.c_str(), mode));
}

bool FileExists(const char* name) {
    if (std::strpbrk(name, "?*")) return false;
    // Where the lookup saw nothing, nothing is there to take a status of.
    PathLookup lookup;
    std::string real;
    struct stat info;
    return lookup.Find(name, real) && lookup.Entry(real) != PathEntry::kNone &&
           stat(real.c_str(), &info) == 0;
}
