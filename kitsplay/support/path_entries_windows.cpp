/*
 * Asks through std::filesystem in its error_code forms, so that a failed look gives kNone or a
 * shorter list instead of an exception.
 */
#include "support/path_entries.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

PathEntry EntryAt(const std::string& path) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (type == fs::file_type::none || type == fs::file_type::not_found) return PathEntry::kNone;
    return type == fs::file_type::symlink ? PathEntry::kLink : PathEntry::kOther;
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The iterator leaves out "." and ".." itself. A failed step ends the loop and keeps the names
    // read so far.
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    return names;
}
