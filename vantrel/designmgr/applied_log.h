#pragma once
// What the Design Manager keeps of a log that it acted on but could not
// delete (read-only, or no right to delete it): the length and a hash of the
// text it applied. Such a log is found again every second; what it asked
// for (a board editor, a warning in front) is done once, and only lines
// appended to it since count. Window-free.

#include <cstddef>
#include <cstdint>
#include <string_view>

class AppliedLog {
  public:
    // `text` was acted on and stays.
    void Remember(std::string_view text);
    // The log went; a new one starts afresh.
    void Forget() { length_ = 0; }

    // The part of `text` not applied yet: what follows the applied text when
    // `text` begins with it, else all of `text` (another log).
    std::string_view Unapplied(std::string_view text) const;

  private:
    size_t length_ = 0;
    uint64_t hash_ = 0;
};
