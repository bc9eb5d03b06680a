#pragma once
// Saving the open project to its file and reading it back.

#include <string>

#include "projects/exclusive_file.h"

struct ProjectData;

// What saving and reading need from the main window and the settings.
class ProjectFileHooks {
  public:
    virtual ~ProjectFileHooks() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void UpdateTitle() = 0;
    virtual void AddToRecentFiles(const std::string& path) = 0;
    virtual void LoadPageFromProject() = 0;
    virtual void WriteSuiteProfile() = 0;
};

// Writes the project to project.projectFile (non-empty). On success updates
// the title and the recent files and, with auto-update, increases the
// version that the next save writes. `modified` is left to the caller.
bool WriteProject(ProjectData& project, ProjectFileHooks& hooks,
                  WriteAllFunction writeAll = WriteAllBytes);

// Resets the project and reads the file named by project.projectFile. On
// failure the project stays reset and untitled.
bool ReadProject(ProjectData& project, ProjectFileHooks& hooks);
