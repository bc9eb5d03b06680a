#pragma once
// What one pass over the Design Manager log must do: the event table and the
// state of a pass, as a function of the log's text and of what the watcher
// keeps from pass to pass. Window-free: the caller reads and deletes the
// file and carries out the result.

#include <optional>
#include <string>
#include <string_view>

// Kept by the watcher from pass to pass, also across deletions of the log.
struct DesignLogMemory {
    // The board design has passed its design-rule and connectivity checks.
    bool designPassed = false;
    // Named by the latest event 1 or 2, and by the latest event 3 or 4.
    std::string schematicFromLog;
    std::string boardFromLog;
};

// The results of a pass, in the order the caller carries them out.
struct DesignLogPass {
    // A line named a design: the project is marked modified, even when the
    // pass ends in a reset.
    bool modified = false;
    // A line cleared the Design Manager page's results line.
    bool clearResults = false;
    // New values of the project's design paths.
    std::optional<std::string> schematicDesign;
    std::optional<std::string> boardDesign;
    // The board design becomes the schematic design with the extension
    // kBoardDesignExtension, and the board editor is started on it.
    bool startBoardEditor = false;
    // Bring the shell to the front on the Design Manager page with this text.
    std::optional<std::string> warning;
    // The pass has acted on the log: it is deleted.
    bool deleteLog = false;
};

inline constexpr char kBoardDesignExtension[] = ".DDF";
inline constexpr char kNotCheckedWarning[] =
    "Your board design is not checked. Please run the DRC and/ or Connectivity Check first!";
inline constexpr char kCheckErrorsWarning[] =
    "Your board design is not checked or still contains errors. Please run the Connectivity "
    "Check!";

// The extension of a path's file name, from its last dot on, dot included;
// empty when the name has none. The shell passes its own path helper, which
// knows the double-byte characters of the ANSI code page.
using PathExtensionRule = std::string (*)(std::string_view path);

// Applies every line of `logText` in order. The text is the log as read in
// text mode: lines end with LF (a CR before it is trimmed with the fields),
// the last line may lack its LF, and a Ctrl+Z ends the text. Lines that
// ParseDesignLogLine refuses, and events outside the table, change nothing.
DesignLogPass RunDesignLogPass(std::string_view logText, DesignLogMemory& memory,
                               PathExtensionRule extensionOf);
