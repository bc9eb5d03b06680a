#pragma once
// The most-recently-used file list: newest first, no duplicates (file names
// compare without regard to case), kept in the profile section
// "Recent File List" as "File1".."FileN", and shown in a menu in place of the
// item whose command is the first recent-file command.

#include <windows.h>

#include <string>
#include <vector>

// First and last command of the recent-file entries in the File menu.
constexpr int kFirstRecentFileCommand = 57616;
constexpr int kLastRecentFileCommand = 57631;

// The profile section that keeps the list.
inline constexpr char kRecentFileSection[] = "Recent File List";

class CRecentFileList {
  public:
    explicit CRecentFileList(size_t capacity) : capacity_(capacity) {}

    size_t size() const { return entries_.size(); }
    size_t capacity() const { return capacity_; }
    const std::string& operator[](size_t n) const { return entries_[n]; }

    // Puts path at the top, dropping an equal entry and the oldest beyond capacity.
    void Add(const std::string& path);
    // Does nothing for an n beyond the list.
    void Remove(size_t n);

    // True after an Add or Remove since the list was read.
    bool Changed() const { return changed_; }

    // The list as the profile keeps it: the values of EntryName(0) to
    // EntryName(capacity - 1), "" where there is no entry.
    static std::string EntryName(size_t n);
    // Takes the stored values over; empty ones and those holding a CR or LF
    // are left out.
    void ReadList(const std::vector<std::string>& stored);
    std::vector<std::string> StoredList() const;

    // Replaces the recent-file items of the menu (or its greyed place holder)
    // at position index with the current entries.
    void UpdateMenu(HMENU menu, int index, const std::string& currentFolder) const;

  private:
    size_t capacity_;
    std::vector<std::string> entries_;
    bool changed_ = false;
};

// Text of menu entry n (0-based): "&1 " and the display name of path. A path
// in currentFolder (with or without its trailing backslash) shows its file
// name only; long paths are shortened with
// "\..." in the middle; ampersands are doubled so that they show.
std::string RecentFileMenuText(size_t n, const std::string& path, const std::string& currentFolder);

// path shortened to at most maxLength characters where it can be: drive and
// first folder, "\...", and the last components that fit; the file name is
// always kept whole.
std::string AbbreviatePath(const std::string& path, size_t maxLength);
