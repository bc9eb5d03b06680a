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
    const DesignLogRead read = ReadDesignLog(logPath_, [&](std::string_view text) {
        pass = RunDesignLogPass(text, memory_, ExtensionOfPath);
        return pass.deleteLog;
    });
    if (!read.read) return;

    if (pass.clearResults) showResults_(std::string());
    if (pass.modified) project_.modified = true;
    if (pass.schematicDesign) project_.schematicDesign = *pass.schematicDesign;
    if (pass.boardDesign) project_.boardDesign = *pass.boardDesign;
    if (pass.startBoardEditor) StartBoardEditor();
    if (pass.warning) Warn(*pass.warning);
}

void CDesignLogWatcher::StartBoardEditor() {
    // A board path the system could not take (too long, a control character
    // from the project file) counts as none: the editor starts without one.
    project_.boardDesign =
        UsablePath(ChangeExtension(project_.schematicDesign, kBoardDesignExtension));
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
