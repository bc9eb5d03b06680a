#include "support/path_lookup.h"

#include "support/text_case.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sizes compared first: a typed name may hold a NUL, a folder entry never.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
}

// True for anything there, also a symbolic link that leads nowhere.
bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The entry of folder that equals name but for letter case; empty when there
// is none.
std::string MatchIgnoringCase(const std::string& folder, const std::string& name) {
    std::error_code error;
    std::string best;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        if (SameNameIgnoringCase(candidate, name) && (best.empty() || candidate < best))
            best = candidate;
    }
    return best;
}

std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (!IsSeparator(c)) {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

} // namespace

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool LookUpPath(std::string_view path, std::string& found) {
    found.clear();
    // The usual case costs one look.
    if (path.find('\\') == std::string_view::npos && !path.empty() && Exists(std::string(path))) {
        found = path;
        return true;
    }
    const std::vector<std::string> parts = Components(path);
    if (parts.empty()) return false;
    std::string folder = IsSeparator(path[0]) ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& name = parts[i];
        const bool last = i + 1 == parts.size();
        std::string spelled = folder + name;
        if (name != "." && name != ".." && !Exists(spelled)) {
            const std::string match = MatchIgnoringCase(folder, name);
            if (!match.empty()) {
                spelled = folder + match;
            } else if (!last) {
                found = spelled;
                return false;
            }
        }
        folder = last ? spelled : spelled + "/";
    }
    found = folder;
    return true;
}
