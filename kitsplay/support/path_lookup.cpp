/*
 * Turns a typed path into the spelling found on disk, one component at a time. Find asks Entry
 * whether a spelling exists and, only where it does not, has MatchIgnoringCase search the folder's
 * names. Both answer from maps filled on first use and not refreshed, so the age of a PathLookup
 * decides how old its answers may be; LookUpPath starts a new one for each call.
 */
#include "support/path_lookup.h"

#include "support/text_case.h"

namespace {

// Sizes compared first: a typed name may hold a NUL, a folder entry never.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
}

// Repeated separators and one at the end make no empty part: "a//b\" gives "a" and "b".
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
    return PathLookup().Find(path, found);
}

PathEntry PathLookup::Entry(const std::string& path) {
    auto known = entries_.find(path);
    if (known == entries_.end()) known = entries_.emplace(path, EntryAt(path)).first;
    return known->second;
}

// The entry of folder that equals name but for letter case; empty when there
// is none.
std::string PathLookup::MatchIgnoringCase(const std::string& folder, const std::string& name) {
    auto listing = listings_.find(folder);
    if (listing == listings_.end()) listing = listings_.emplace(folder, NamesIn(folder)).first;
    std::string best;
    for (const std::string& candidate : listing->second)
        if (SameNameIgnoringCase(candidate, name) && (best.empty() || candidate < best))
            best = candidate;
    return best;
}

bool PathLookup::Find(std::string_view path, std::string& found) {
    found.clear();
    // The usual case costs one look.
    if (path.find('\\') == std::string_view::npos && !path.empty() &&
        Entry(std::string(path)) != PathEntry::kNone) {
        found = path;
        return true;
    }
    const std::vector<std::string> parts = Components(path);
    if (parts.empty()) return false;
    // Stays empty or ends in "/" until the last component, so that a name can be appended
    // directly. Where "Data" holds "kit.lib" and no other spelling exists, "DATA\KIT.LIB" grows to
    // "Data/" and then "Data/kit.lib".
    std::string folder = IsSeparator(path[0]) ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& name = parts[i];
        const bool last = i + 1 == parts.size();
        std::string spelled = folder + name;
        // "." and ".." could not be matched anyway, as NamesIn leaves them out.
        if (name != "." && name != ".." && Entry(spelled) == PathEntry::kNone) {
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
