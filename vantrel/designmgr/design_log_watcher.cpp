#include "designmgr/design_log_watcher.h"

#include <windows.h>

#include <utility>

#include "common/path_helpers.h"
#include "common/path_limits.h"
#include "common/shell_window.h"
#include "common/suite_settings.h"
#include "designmgr/design_log_file.h"
#include "framework/message_box.h"
#include "projects/project_data.h"
#include "tools/command_line.h"
#include "tools/program_start.h"

namespace {

std::string ExtensionOfPath(std::string_view path) {
    return SplitPath(std::string(path)).extension;
}

} // namespace

CDesignLogWatcher::CDesignLogWatcher(const SuiteSettings& settings, ProjectData& project,
                                     ShellWindow& window, ShowDesignResults showResults)
    : settings_(settings), project_(project), window_(window), showResults_(std::move(showResults)),
      logPath_(settings.logFile) {}

void CDesignLogWatcher::CheckDesignLog() {
    if (!settings_.designManagerActive) return;
    DesignLogPass pass;
    const DesignLogRead read = ReadDesignLog(logPath_, [&](std::string_view logText) {
        const std::string_view unapplied = applied_.Unapplied(logText);
        pass = RunDesignLogPass(unapplied, memory_, ExtensionOfPath);
        // Forgotten again once the log has gone.
        if (pass.deleteLog) applied_.Remember(logText);
        return pass.deleteLog;
    });
    switch (read.state) {
    case DesignLogState::Busy:
        return;
    case DesignLogState::Missing:
        LogGone();
        return;
    case DesignLogState::TooLarge:
        applied_.Forget();
        if (read.deleted) {
            LogGone();
            showResults_(kLogTooLargeDeletedNote);
        } else {
            NoteLogLeft(kLogTooLargeNote, std::string());
        }
        return;
    case DesignLogState::Read:
        Act(pass, read.deleted);
        return;
    }
}

void CDesignLogWatcher::Act(const DesignLogPass& pass, bool deleted) {
    if (pass.clearResults) showResults_(std::string());
    if (pass.modified) project_.modified = true;
    if (pass.schematicDesign) project_.schematicDesign = *pass.schematicDesign;
    if (pass.boardDesign) project_.boardDesign = *pass.boardDesign;
    if (pass.startBoardEditor) StartBoardEditor();
    if (pass.warning) Warn(*pass.warning);
    if (!pass.deleteLog) return;
    if (deleted) {
        LogGone();
        return;
    }
    NoteLogLeft(kLogNotDeletedNote, pass.warning.value_or(std::string()));
}

void CDesignLogWatcher::NoteLogLeft(const char* note, const std::string& warning) {
    if (leftLogNote_ == note) return;
    leftLogNote_ = note;
    showResults_(warning.empty() ? std::string(note) : warning + '\n' + note);
}

void CDesignLogWatcher::LogGone() {
    applied_.Forget();
    leftLogNote_ = nullptr;
}

void CDesignLogWatcher::StartBoardEditor() {
    // No schematic gives no board design, nor does one whose board path the
    // system could not take (too long, a control character from the project
    // file): the editor then starts without one.
    const std::string board =
        project_.schematicDesign.empty()
            ? std::string()
            : UsablePath(ChangeExtension(project_.schematicDesign, kBoardDesignExtension));
    if (board != project_.boardDesign) {
        project_.boardDesign = board;
        project_.modified = true;
    }
    if (const auto commandLine = EditorCommandLine(settings_.boardEditor, project_.boardDesign))
        LaunchOrTell(window_, *commandLine);
    else
        ShowMessage(RefusedDesignPathMessage(project_.boardDesign), window_.Owner());
}

void CDesignLogWatcher::Warn(const std::string& warning) {
    window_.SelectPage(ShellWindow::kDesignManagerPage);
    showResults_(warning);
    MessageBeep(0xFFFFFFFF);
    window_.BringToFront();
}
