#include "projects/project_commands.h"

#include <windows.h>

#include "app/shell_app.h"
#include "app/shell_dlg.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "projects/project_data.h"
#include "projects/project_file.h"
#include "tools/path_helpers.h"
#include "tools/suite_programs.h"

namespace {

// Saving and reading report to the main window and its Projects page.
class ShellHooks : public ProjectFileHooks {
  public:
    explicit ShellHooks(CShellDlg& shell) : shell_(shell) {}
    void ShowMessage(const std::string& text) override { ::ShowMessage(text, shell_.hwnd()); }
    void UpdateTitle() override { shell_.UpdateTitle(); }
    void AddToRecentFiles(const std::string& path) override {
        ShellApp().AddToRecentFileList(path);
    }
    void LoadPageFromProject() override { shell_.projectsPage.LoadPageFromProject(); }
    void WriteSuiteProfile() override { ShellApp().settings.WriteSuiteProfile(); }

  private:
    CShellDlg& shell_;
};

ShellSettings& Project() {
    return ShellApp().settings;
}

// New and Open must not pull the designs from under a running editor.
bool RefusedWhileEditorRuns(CShellDlg& shell) {
    const char* message = nullptr;
    if (IsEditorRunning(kSchematicEditor.windowClass))
        message = "Please close Quillon first";
    else if (IsEditorRunning(kBoardEditor.windowClass))
        message = "Please close Plexor first";
    if (message == nullptr) return false;
    ShowMessage(message, shell.hwnd());
    return true;
}

// Leaving a field this way also runs its focus-loss handling (the Number clean-up).
void FocusTabControl(CShellDlg& shell) {
    SendMessageA(shell.hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(shell.TabControl()), TRUE);
}

void DeleteDesignLog() {
    DeleteFileA(Project().logFile.c_str());
}

FileDialogOptions ProjectFileDialog(const char* title) {
    FileDialogOptions options;
    options.title = title;
    options.initialFolder = DirectoryOf(Project().projectPath);
    options.filters = {{"Project Files (*.tsp)", "*.tsp"}, {"All Files (*.*)", "*.*"}};
    options.defaultExtension = "tsp";
    return options;
}

void NameProjectFile(const std::string& path) {
    Project().projectFile = path;
    Project().lastFile = path;
}

} // namespace

bool WriteProjectFile(CShellDlg& shell) {
    ShellHooks hooks(shell);
    return WriteProject(Project(), hooks);
}

bool ReadProjectFile(CShellDlg& shell) {
    ShellHooks hooks(shell);
    return ReadProject(Project(), hooks);
}

void OnProjectNew(CShellDlg& shell) {
    if (RefusedWhileEditorRuns(shell)) return;
    DeleteDesignLog();
    ResetProject(Project());
    FocusTabControl(shell);
    shell.UpdateTitle();
    shell.projectsPage.LoadPageFromProject();
}

void OnProjectOpen(CShellDlg& shell) {
    if (RefusedWhileEditorRuns(shell)) return;
    FocusTabControl(shell);
    if (Project().modified) {
        const int answer = AskYesNoCancel("Save the current project?", shell.hwnd());
        if (answer == IDCANCEL) return;
        if (answer == IDYES && !OnProjectSaveAs(shell)) return;
    }
    std::string path;
    if (!ShowOpenFileDialog(shell.hwnd(), ProjectFileDialog("Open project file"), path)) return;
    NameProjectFile(path);
    ReadProjectFile(shell);
    DeleteDesignLog();
    Project().modified = false;
}

bool OnProjectSave(CShellDlg& shell) {
    FocusTabControl(shell);
    if (Project().projectFile.empty()) return OnProjectSaveAs(shell);
    if (!WriteProjectFile(shell)) return false;
    Project().modified = false;
    return true;
}

bool OnProjectSaveAs(CShellDlg& shell) {
    std::string path;
    if (!ShowSaveFileDialog(shell.hwnd(), ProjectFileDialog("Save file as"), path)) return false;
    NameProjectFile(path);
    if (!WriteProjectFile(shell)) return false;
    Project().modified = false;
    return true;
}

void OnOpenRecentProject(CShellDlg& shell, int n) {
    auto& recent = ShellApp().RecentFiles();
    if (n < 0 || static_cast<size_t>(n) >= recent.size()) return;
    NameProjectFile(recent[static_cast<size_t>(n)]);
    if (!ReadProjectFile(shell)) recent.Remove(static_cast<size_t>(n));
}

void ReopenLastProject(CShellDlg& shell) {
    const std::string last = Project().lastFile;
    if (!PathExists(last)) return;
    NameProjectFile(last);
    ReadProjectFile(shell);
}
