#include "projects/project_commands.h"

#include <windows.h>

#include <utility>

#include "common/file_system.h"
#include "common/path_helpers.h"
#include "common/path_limits.h"
#include "common/shell_window.h"
#include "common/suite_programs.h"
#include "common/suite_settings.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "framework/recent_file_list.h"
#include "projects/editor_running.h"
#include "projects/project_data.h"
#include "projects/project_file.h"
#include "projects/projects_page.h"

namespace {

// New and Open must not pull the designs from under a running editor.
bool RefusedWhileEditorRuns(ShellWindow& window) {
    const char* message = nullptr;
    if (IsEditorRunning(kSchematicEditor.windowClass))
        message = "Please close Quillon first";
    else if (IsEditorRunning(kBoardEditor.windowClass))
        message = "Please close Plexor first";
    if (message == nullptr) return false;
    ShowMessage(message, window.Owner());
    return true;
}

FileDialogOptions ProjectFileDialog(const ProjectContext& context, const char* title) {
    FileDialogOptions options;
    options.title = title;
    options.initialFolder = UsableDialogStart(DirectoryOf(context.settings.projectPath)).folder;
    options.filters = {{"Project Files (*.tsp)", "*.tsp"}, {"All Files (*.*)", "*.*"}};
    options.defaultExtension = "tsp";
    return options;
}

// Must run before a read or write, since both take the path from project.projectFile. The settings
// get the same path for ReopenLastProject to use at a later start.
void NameProjectFile(ProjectContext& context, const std::string& path) {
    context.project.projectFile = path;
    context.settings.lastFile = path;
}

// Saving tells the user of a failure, else updates the title, the recent
// files and, when auto-update gave the project a new version, the page.
bool WriteProjectFile(ProjectContext& context) {
    const ProjectWrite write = WriteProject(context.project);
    if (!write.written) {
        ShowMessage(write.failure, context.window.Owner());
        return false;
    }
    context.window.UpdateTitle();
    context.recentFiles.Add(context.project.projectFile);
    if (context.project.autoUpdate) context.page.LoadPageFromProject();
    return true;
}

// The project becomes what was read, a reset untitled one on a failure,
// which the user is told of.
bool ReadProjectFile(ProjectContext& context) {
    ProjectRead read = ReadProject(context.project.projectFile, context.project);
    context.project = std::move(read.project);
    if (!read.read) {
        ShowMessage(read.failure, context.window.Owner());
        return false;
    }
    if (read.namesEngineer) context.window.WriteSuiteProfile();
    context.page.LoadPageFromProject();
    context.window.UpdateTitle();
    context.recentFiles.Add(context.project.projectFile);
    return true;
}

} // namespace

bool OfferToSaveChanges(ProjectContext& context) {
    // The Number field's clean-up runs first and may itself mark a change.
    context.window.FocusTabs();
    if (!context.project.modified) return true;
    const int answer = AskYesNoCancel("Save the current project?", context.window.Owner());
    if (answer == IDCANCEL) return false;
    return answer == IDNO || OnProjectSaveAs(context);
}

void OnProjectNew(ProjectContext& context) {
    if (RefusedWhileEditorRuns(context.window)) return;
    if (!OfferToSaveChanges(context)) return;
    context.window.DeleteDesignLog();
    ResetProject(context.project);
    context.window.FocusTabs();
    context.window.UpdateTitle();
    context.page.LoadPageFromProject();
}

void OnProjectOpen(ProjectContext& context) {
    if (RefusedWhileEditorRuns(context.window)) return;
    if (!OfferToSaveChanges(context)) return;
    std::string path;
    if (!ShowOpenFileDialog(context.window.Owner(), ProjectFileDialog(context, "Open project file"),
                            path))
        return;
    NameProjectFile(context, path);
    ReadProjectFile(context);
    context.window.DeleteDesignLog();
    context.project.modified = false;
}

bool OnProjectSave(ProjectContext& context) {
    context.window.FocusTabs();
    // An untitled project has no path to write to. Save As asks for one and clears `modified`
    // itself.
    if (context.project.projectFile.empty()) return OnProjectSaveAs(context);
    // A failed write leaves `modified` set, so Open will still ask about saving.
    if (!WriteProjectFile(context)) return false;
    context.project.modified = false;
    return true;
}

bool OnProjectSaveAs(ProjectContext& context) {
    std::string path;
    if (!ShowSaveFileDialog(context.window.Owner(), ProjectFileDialog(context, "Save file as"),
                            path))
        return false;
    // The new name is set before the write because WriteProject takes its path from the project.
    NameProjectFile(context, path);
    if (!WriteProjectFile(context)) return false;
    context.project.modified = false;
    return true;
}

void OnOpenRecentProject(ProjectContext& context, size_t n) {
    if (n >= context.recentFiles.size()) return;
    NameProjectFile(context, context.recentFiles[n]);
    if (!ReadProjectFile(context)) context.recentFiles.Remove(n);
}

void ReopenLastProject(ProjectContext& context) {
    const std::string last = context.settings.lastFile;
    // A last file that is gone is passed over without a message, and the project stays as it was.
    if (!PathExists(last)) return;
    NameProjectFile(context, last);
    ReadProjectFile(context);
}
