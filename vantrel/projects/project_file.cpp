/*
 * Saves and loads the project record by joining the text format to the exclusive file access. Both
 * directions take the path from project.projectFile and report through the hooks, so no window is
 * needed here. The title and recent files are updated only after the file operation has succeeded.
 */
#include "projects/project_file.h"

#include "projects/project_data.h"
#include "projects/project_text.h"
#include "projects/revision_number.h"

bool WriteProject(ProjectData& project, ProjectFileHooks& hooks, WriteAllFunction writeAll) {
    const std::string path = project.projectFile;
    switch (ReplaceFileExclusive(path, FormatProjectText(project), writeAll)) {
    case ReplaceResult::CannotOpen:
        hooks.ShowMessage("Failed to save file " + path);
        return false;
    case ReplaceResult::WriteFailed:
        hooks.ShowMessage("Failed to write file " + path);
        return false;
    case ReplaceResult::Replaced:
        break;
    }
    hooks.UpdateTitle();
    hooks.AddToRecentFiles(path);
    // The file just written keeps the old version; the raised one exists in memory until the next
    // save, and the page is reloaded to show it.
    if (project.autoUpdate) {
        project.version = IncrementVersion(project.version);
        hooks.LoadPageFromProject();
    }
    return true;
}

bool ReadProject(ProjectData& project, ProjectFileHooks& hooks) {
    // A copy is needed because ResetProject clears projectFile.
    const std::string path = project.projectFile;
    ResetProject(project);
    std::string bytes;
    if (!ReadFileExclusive(path, bytes)) {
        hooks.ShowMessage("Failed to open file " + path);
        return false;
    }
    // Assignments apply in file order, so the last of two equal keys wins. A key the file lacks
    // keeps its value after the reset: version "1.00", today's date, and the engineer from before.
    for (auto& assignment : ParseProjectText(bytes)) {
        ProjectField(project, assignment.first) = std::move(assignment.second);
        if (assignment.first == ProjectKey::Engineer) hooks.WriteSuiteProfile();
    }
    // The name comes back before the page and title are refreshed from the project.
    project.projectFile = path;
    hooks.LoadPageFromProject();
    hooks.UpdateTitle();
    hooks.AddToRecentFiles(path);
    return true;
}
