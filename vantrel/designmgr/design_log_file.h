#pragma once
// The Design Manager log on disk. Other programs of the suite append to it
// and keep it closed between writes; the shell reads it only when nobody has
// it open, and holds it exclusively from the read to its deletion, so that a
// writer either got its line in before the read or finds no log and starts
// a new one: no line is lost between reading and deleting.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The largest log that is read: far above any real one, whose lines the
// shell deletes as soon as they ask for something. A larger log would hold
// up the window for a long time every second, or not fit in memory at all.
inline constexpr uint64_t kDesignLogLimit = 1 << 20;

enum class DesignLogState {
    // No log: a new one may come.
    Missing,
    // Another program has it open, or it is no file on a disk: the pass
    // ends quietly and the next one tries again.
    Busy,
    // Larger than kDesignLogLimit: not read, deleted when it can be.
    TooLarge,
    // Read and handed to the pass.
    Read,
};

struct DesignLogRead {
    DesignLogState state = DesignLogState::Missing;
    // The log was deleted; a failed deletion is no error, the log is then
    // found again by the next pass.
    bool deleted = false;
};

// Opens the log at `path` exclusively, reads its whole text and hands it to
// `actOn`, which says whether the log is to be deleted; a deletion happens
// before the log is let go. A log larger than kDesignLogLimit is deleted
// unread.
DesignLogRead ReadDesignLog(const std::string& path,
                            const std::function<bool(std::string_view text)>& actOn);

// Deletes the log named logFile, ignoring every failure; an empty name
// deletes nothing.
void DeleteDesignLog(const std::string& logFile);
