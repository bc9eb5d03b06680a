/*
 * Keeps an ordered list of paths in memory, converts it to and from a vector of stored strings,
 * and renders it as numbered menu items. Paths enter through Add or ReadList; the caller does the
 * actual storing, guided by EntryName and Changed. Splitting and comparing step over double-byte
 * characters whole, because a second byte may equal a backslash or a letter.
 */
#include "framework/recent_file_list.h"

#include <algorithm>
#include <cctype>

namespace {

// Display names longer than this are shortened in the menu.
constexpr size_t kMaxDisplayLength = 30;

// Letter case is ignored in single-byte characters only: the second byte of a
// double-byte character may look like a letter.
bool SameFileName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (IsDBCSLeadByte(x) && i + 1 < a.size()) {
            // Both bytes must match exactly. The equal lead byte also keeps the two strings in
            // step, so one index serves both.
            if (x != y || a[i + 1] != b[i + 1]) return false;
            ++i;
        } else if (std::tolower(x) != std::tolower(y)) {
            return false;
        }
    }
    return true;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Offsets just behind every separator of path, double-byte characters stepped over whole.
std::vector<size_t> ComponentStarts(const std::string& path) {
    // C:\a\b.txt gives 3 and 5; a bare file name gives an empty list.
    std::vector<size_t> starts;
    for (size_t i = 0; i < path.size(); ++i) {
        if (IsDBCSLeadByte(static_cast<BYTE>(path[i])) && i + 1 < path.size()) {
            ++i;
            continue;
        }
        if (IsSeparator(path[i])) starts.push_back(i + 1);
    }
    return starts;
}

} // namespace

void CRecentFileList::Add(const std::string& path) {
    if (path.empty() || capacity_ == 0) return;
    auto same = std::find_if(entries_.begin(), entries_.end(),
                             [&](const std::string& entry) { return SameFileName(entry, path); });
    // Erasing the equal entry before inserting means that re-adding a path to a full list pushes
    // no other entry out. The new spelling replaces the old one.
    if (same != entries_.end()) entries_.erase(same);
    entries_.insert(entries_.begin(), path);
    changed_ = true;
    if (entries_.size() > capacity_) entries_.resize(capacity_);
}

void CRecentFileList::Remove(size_t n) {
    if (n >= entries_.size()) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(n));
    changed_ = true;
}

std::string CRecentFileList::EntryName(size_t n) {
    return "File" + std::to_string(n + 1);
}

void CRecentFileList::ReadList(const std::vector<std::string>& stored) {
    entries_.clear();
    changed_ = false;
    // Skipped values count towards the capacity too, so the list may end up shorter than what was
    // stored. Closing such gaps does not set changed_.
    for (size_t n = 0; n < capacity_ && n < stored.size(); ++n) {
        // A line break names no file, and would go back into the store with the list.
        if (!stored[n].empty() && stored[n].find_first_of("\r\n") == std::string::npos)
            entries_.push_back(stored[n]);
    }
}

std::vector<std::string> CRecentFileList::StoredList() const {
    std::vector<std::string> stored = entries_;
    // Pads with empty strings, which tell the writer to delete those entries.
    stored.resize(capacity_);
    return stored;
}

void CRecentFileList::UpdateMenu(HMENU menu, int index, const std::string& currentFolder) const {
    const UINT first = kFirstRecentFileCommand;
    // Deletes the whole command range, because the previous update may have left a different
    // number of items. The position index therefore has to be valid once these items are gone.
    for (UINT command = first; command <= static_cast<UINT>(kLastRecentFileCommand); ++command)
        DeleteMenu(menu, command, MF_BYCOMMAND);
    // The place holder carries the first command, so the next update removes it like any entry.
    if (entries_.empty()) {
        InsertMenuA(menu, static_cast<UINT>(index), MF_BYPOSITION | MF_STRING | MF_GRAYED, first,
                    "Recent");
        return;
    }
    for (size_t n = 0; n < entries_.size(); ++n) {
        std::string text = RecentFileMenuText(n, entries_[n], currentFolder);
        InsertMenuA(menu, static_cast<UINT>(index) + static_cast<UINT>(n),
                    MF_BYPOSITION | MF_STRING, first + static_cast<UINT>(n), text.c_str());
    }
}

std::string AbbreviatePath(const std::string& path, size_t maxLength) {
    if (path.size() <= maxLength) return path;
    std::vector<size_t> starts = ComponentStarts(path);
    // Too few folders to drop one: keep the path as it is.
    if (starts.size() < 3) return path;
    // With a limit of 30, C:\Projects\Alpha\Docs\notes.txt (32 characters) has starts 3, 12, 18
    // and 23. The head is the first 12 characters; the tail from 18 gives 12 + 4 + 14 = 30 and
    // fits, the one from 12 gives 36 and does not. The result is C:\Projects\...\Docs\notes.txt.
    const std::string head = path.substr(0, starts[1]);
    const std::string ellipsis = "...\\";
    // Take trailing components while they fit; the file name always stays.
    size_t tailStart = starts.back();
    for (size_t k = starts.size() - 1; k > 1; --k) {
        size_t candidate = starts[k - 1];
        if (head.size() + ellipsis.size() + (path.size() - candidate) > maxLength) break;
        tailStart = candidate;
    }
    if (tailStart <= starts[1]) return path;
    return head + ellipsis + path.substr(tailStart);
}

std::string RecentFileMenuText(size_t n, const std::string& path,
                               const std::string& currentFolder) {
    std::vector<size_t> starts = ComponentStarts(path);
    const size_t nameStart = starts.empty() ? 0 : starts.back();
    std::string folder = currentFolder;
    // The folder part cut from path keeps its separator, so the current folder needs one for the
    // comparison to succeed.
    if (!folder.empty() && !IsSeparator(folder.back())) folder += '\\';
    const std::string name = nameStart > 0 && SameFileName(path.substr(0, nameStart), folder)
                                 ? path.substr(nameStart)
                                 : AbbreviatePath(path, kMaxDisplayLength);
    // The ampersand makes the number's first digit the access key. Entry 0 named a&b.txt becomes
    // "&1 a&&b.txt".
    std::string text = "&" + std::to_string(n + 1) + " ";
    for (char c : name) {
        text += c;
        if (c == '&') text += '&';
    }
    return text;
}
