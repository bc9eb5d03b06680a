/*
 * Builds paths in the DOS manner, with drive letters and short names. MakePath takes an argument
 * apart into drive, folder, name and extension, fills gaps from its defaults and joins the pieces
 * again, while SetExtension swaps only the end of a finished path. Both pass the result to
 * DeliverPath and return its answer, which tells the caller whether dest can be used.
 */
#include "model/paths.h"

#include <cstring>

#include "support/dosfile.h"
#include "support/text_case.h"

const int kPathMax = 80;
const int kSetupFolderMax = 80;

namespace {

constexpr size_t kNameMax = 8;
constexpr size_t kExtensionMax = 4; // the dot and three letters
constexpr size_t kDirectoryMax = 65;

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

std::string PathSpelling(const char* text) {
    return UpperCased(text);
}

bool MakePath(char* dest, const char* arg, const char* default_dir, const char* ext, bool force) {
    while (*arg == ' ')
        ++arg;
    std::string drive;
    if (IsLetter(arg[0]) && arg[1] == ':') {
        drive.assign(arg, 1);
        arg += 2;
    }
    const char* name_start = arg;
    for (const char* p = arg; *p; ++p)
        if (IsSeparator(*p)) name_start = p + 1;
    std::string directory(arg, name_start);
    const char* dot = std::strrchr(name_start, '.');
    std::string name = dot ? std::string(name_start, dot) : std::string(name_start);
    std::string extension = dot ? std::string(dot) : std::string();

    // "LONGNAME12.LIBX" becomes "LONGNAME.LIB". The defaults are put in after the cuts and keep
    // their full length.
    name = name.substr(0, kNameMax);
    extension = extension.substr(0, kExtensionMax);
    directory = directory.substr(0, kDirectoryMax);
    if (drive.empty() && directory.empty()) directory = default_dir;
    // A lone closing dot counts as an extension: "LIB1." gets the default only when force is set.
    if (extension.empty() || force) extension = ext;

    std::string path;
    if (!drive.empty()) path = drive + ":";
    // An empty directory stays empty: "A:LIB1" means the drive's current
    // folder, and an empty default folder the current one.
    if (!directory.empty()) {
        path += directory;
        // A folder cut to 65 characters may have lost its closing separator.
        if (!IsSeparator(directory.back())) path += '\\';
    }
    path += name;
    if (!extension.empty() && extension[0] != '.') path += '.';
    path += extension;
    return DeliverPath(dest, path);
}

bool NamesItsFolder(const char* arg) {
    // Skipped as in MakePath, so that both find the same drive in " A:LIB1".
    while (*arg == ' ')
        ++arg;
    if (IsLetter(arg[0]) && arg[1] == ':') return true;
    for (; *arg; ++arg)
        if (IsSeparator(*arg)) return true;
    return false;
}

bool SetExtension(char* dest, const char* path, const char* ext) {
    const char* name_start = path;
    for (const char* p = path; *p; ++p)
        if (IsSeparator(*p) || *p == ':') name_start = p + 1;
    // Searched from the name on, so the dots of "..\OUT" stay. The first dot counts: "OUT.A.B"
    // with ".TMP" gives "OUT.TMP".
    const char* dot = std::strchr(name_start, '.');
    std::string result = dot ? std::string(path, dot) : std::string(path);
    return DeliverPath(dest, result + ext);
}
