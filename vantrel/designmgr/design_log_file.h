#pragma once
// The Design Manager log on disk. Other programs of the suite append to it
// and keep it closed between writes; the shell reads it only when nobody has
// it open, and holds it exclusively from the read to its deletion, so that a
// writer either got its line in before the read or finds no log and starts
// a new one: no line is lost between reading and deleting.

#include <functional>
#include <string>
#include <string_view>

struct DesignLogRead {
    // False when the log is missing or another program has it open: the
    // pass ends quietly and the next one tries again.
    bool read = false;
    // The log was deleted; a failed deletion is no error, the log is then
    // read again by the next pass.
    bool deleted = false;
};

// Opens the log at `path` exclusively, reads its whole text and hands it to
// `actOn`, which says whether the log is to be deleted; a deletion happens
// before the log is let go.
DesignLogRead ReadDesignLog(const std::string& path,
                            const std::function<bool(std::string_view text)>& actOn);

// Deletes the log named logFile, ignoring every failure; an empty name
// deletes nothing.
void DeleteDesignLog(const std::string& logFile);
