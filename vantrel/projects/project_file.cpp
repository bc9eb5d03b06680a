#include "projects/project_file.h"

#include "app/shell_settings.h"
#include "projects/project_data.h"
#include "projects/project_text.h"
#include "projects/revision_number.h"

bool WriteProject(ShellSettings& settings, ProjectFileHooks& hooks, WriteAllFunction writeAll) {
    const std::string path = settings.projectFile;
    switch (ReplaceFileExclusive(path, FormatProjectText(settings), writeAll)) {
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
    if (settings.autoUpdate) {
        settings.version = IncrementVersion(settings.version);
        hooks.LoadPageFromProject();
    }
    return true;
}

bool ReadProject(ShellSettings& settings, ProjectFileHooks& hooks) {
    const std::string path = settings.projectFile;
    ResetProject(settings);
    std::string bytes;
    if (!ReadFileExclusive(path, bytes)) {
        hooks.ShowMessage("Failed to open file " + path);
        return false;
    }
    for (auto& assignment : ParseProjectText(bytes)) {
        ProjectField(settings, assignment.first) = std::move(assignment.second);
        if (assignment.first == ProjectKey::Engineer) hooks.WriteSuiteProfile();
    }
    settings.projectFile = path;
    settings.lastFile = path;
    hooks.LoadPageFromProject();
    hooks.UpdateTitle();
    hooks.AddToRecentFiles(path);
    return true;
}
