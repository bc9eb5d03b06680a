/*
 * Carries out the project commands on a ProjectContext, which lends them the window, project,
 * settings and page. A command checks whether it may go on, names the file through NameProjectFile
 * and then calls WriteProjectFile or ReadProjectFile. These wrap the context in a ShellHooks,
 * through which the file code reports back to the window and page. The path travels in the project
 * record, so naming must come before reading or writing.
 */
#include "projects/project_commands.h"

#include <windows.h>

#include "common/command_table.h"
#include "common/file_system.h"
#include "common/path_helpers.h"
#include "common/path_limits.h"
#include "common/shell_window.h"
#include "common/suite_programs.h"
#include "common/suite_settings.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "framework/win_app.h"
#include "projects/project_data.h"
#include "projects/project_file.h"
#include "projects/projects_page.h"
#include "resources/resource_ids.h"

namespace {

// Saving and reading report to the main window and its Projects page.
class ShellHooks : public ProjectFileHooks {
  public:
    // Keeps a reference, so the context must outlive the hooks; here they live for one read or
    // write.
    explicit ShellHooks(ProjectContext& context) : context_(context) {}
    void ShowMessage(const std::string& text) override {
        ::ShowMessage(text, context_.window.Owner());
    }
    void UpdateTitle() override { context_.window.UpdateTitle(); }
    void AddToRecentFiles(const std::string& path) override {
        CurrentApp()->AddToRecentFileList(path);
    }
    void LoadPageFromProject() override { context_.page.LoadPageFromProject(); }
    void WriteSuiteProfile() override { context_.window.WriteSuiteProfile(); }

  private:
    ProjectContext& context_;
};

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

using ProjectCommand = void (*)(ProjectContext&);

// Save and Save As return bool while the table holds functions returning void, so small lambdas
// drop the result.
const CommandRow<ProjectCommand> kProjectCommands[] = {
    {ID_PROJECT_NEW, OnProjectNew},
    {ID_PROJECT_OPEN, OnProjectOpen},
    {ID_PROJECT_SAVE, [](ProjectContext& context) { OnProjectSave(context); }},
    {ID_PROJECT_SAVE_AS, [](ProjectContext& context) { OnProjectSaveAs(context); }},
};

} // namespace

bool RunProjectCommand(int id, ProjectContext& context) {
    const ProjectCommand* command = FindCommand(kProjectCommands, id);
    // False leaves the id to the caller, with nothing run.
    if (command == nullptr) return false;
    (*command)(context);
    return true;
}

bool WriteProjectFile(ProjectContext& context) {
    ShellHooks hooks(context);
    return WriteProject(context.project, hooks);
}

bool ReadProjectFile(ProjectContext& context) {
    ShellHooks hooks(context);
    return ReadProject(context.project, hooks);
}

void OnProjectNew(ProjectContext& context) {
    if (RefusedWhileEditorRuns(context.window)) return;
    DeleteDesignLog(context.settings.logFile);
    // The reset has to come before the title and page updates, which show what the project holds.
    ResetProject(context.project);
    context.window.FocusTabs();
    context.window.UpdateTitle();
    context.page.LoadPageFromProject();
}

void OnProjectOpen(ProjectContext& context) {
    if (RefusedWhileEditorRuns(context.window)) return;
    context.window.FocusTabs();
    if (context.project.modified) {
        const int answer = AskYesNoCancel("Save the current project?", context.window.Owner());
        if (answer == IDCANCEL) return;
        // No goes on without saving. Yes goes on only after a finished save, so a cancelled dialog
        // or a failed write keeps the current project open.
        if (answer == IDYES && !OnProjectSaveAs(context)) return;
    }
    std::string path;
    if (!ShowOpenFileDialog(context.window.Owner(), ProjectFileDialog(context, "Open project file"),
                            path))
        return;
    NameProjectFile(context, path);
    // The result is not needed: after a failed read the user has seen the message and the project
    // is reset, and the steps below apply to that as well.
    ReadProjectFile(context);
    DeleteDesignLog(context.settings.logFile);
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

void OnOpenRecentProject(ProjectContext& context, int n) {
    auto& recent = CurrentApp()->RecentFiles();
    // The sign is tested before the cast, which would turn a negative number into a huge one.
    if (n < 0 || static_cast<size_t>(n) >= recent.size()) return;
    NameProjectFile(context, recent[static_cast<size_t>(n)]);
    // A failed read adds nothing to the recent files, so n still means the same entry and that
    // entry is dropped. After a success the list may have a new order.
    if (!ReadProjectFile(context)) recent.Remove(static_cast<size_t>(n));
}

void ReopenLastProject(ProjectContext& context) {
    const std::string last = context.settings.lastFile;
    // A last file that is gone is passed over without a message, and the project stays as it was.
    if (!PathExists(last)) return;
    NameProjectFile(context, last);
    ReadProjectFile(context);
}
