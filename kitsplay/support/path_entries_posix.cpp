/*
 * Asks the system through lstat and readdir; a failure shows only as kNone or as a list without
 * the missing names.
 */
#include "support/path_entries.h"

#include <dirent.h>
#include <sys/stat.h>

PathEntry EntryAt(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return PathEntry::kNone;
    return S_ISLNK(info.st_mode) ? PathEntry::kLink : PathEntry::kOther;
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    // An empty name would not open, so the current folder is named outright.
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (!listing) return names;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(listing);
    return names;
}
