#pragma once
// The Design Manager's log watcher: once a second, while the Design Manager
// is switched on, it reads the log that the suite's programs write, takes
// the design paths it names into the project, starts the board editor when
// asked and warns when the board design has not passed its checks.

#include <functional>
#include <string>

#include "designmgr/applied_log.h"
#include "designmgr/design_log_pass.h"

class ShellWindow;
struct ProjectData;
struct SuiteSettings;

// Where a pass shows its result: the Design Manager page's results line.
using ShowDesignResults = std::function<void(const std::string& text)>;

class CDesignLogWatcher {
  public:
    // Follows the log that settings names now; later changes are not followed.
    CDesignLogWatcher(const SuiteSettings& settings, ProjectData& project, ShellWindow& window,
                      ShowDesignResults showResults);
    virtual ~CDesignLogWatcher() = default;
    CDesignLogWatcher(const CDesignLogWatcher&) = delete;
    CDesignLogWatcher& operator=(const CDesignLogWatcher&) = delete;

    // One pass; quiet when the log is missing or another program has it open.
    void CheckDesignLog();

  private:
    // Carries out what the pass over the log's text said.
    void Act(const DesignLogPass& pass, bool deleted);
    void StartBoardEditor();
    void Warn(const std::string& warning);
    // Says once, in the results line (after the pass's warning), why the
    // log stays; the same note is not given again until the log has gone.
    void NoteLogLeft(const char* note, const std::string& warning);
    void LogGone();

    const SuiteSettings& settings_;
    ProjectData& project_;
    ShellWindow& window_;
    const ShowDesignResults showResults_;
    const std::string logPath_;
    // designPassed and the paths named last, kept from pass to pass.
    DesignLogMemory memory_;
    // What was acted on in a log that could not be deleted.
    AppliedLog applied_;
    const char* leftLogNote_ = nullptr;
};

inline constexpr char kLogTooLargeDeletedNote[] =
    "The Design Manager log was larger than 1 MB and was deleted unread.";
inline constexpr char kLogTooLargeNote[] =
    "The Design Manager log is larger than 1 MB and cannot be deleted; it is not read.";
inline constexpr char kLogNotDeletedNote[] =
    "The Design Manager log cannot be deleted; what it asked for is not done again.";
