#pragma once
// The project commands of the main window: New, Open, Save, Save As, the
// recent-file entries and reopening the last project at start.

#include "projects/editor_running.h"

class CProjects;
class ShellWindow;
struct ProjectData;
struct SuiteSettings;

// What the project commands work on.
struct ProjectContext {
    ShellWindow& window;
    ProjectData& project;
    // The folders the file dialogs start in, the log to delete, the last project.
    SuiteSettings& settings;
    CProjects& page;
};

// Runs the command of the project table with this id; false when it has none.
bool RunProjectCommand(int id, ProjectContext& context);

void OnProjectNew(ProjectContext& context);
void OnProjectOpen(ProjectContext& context);
bool OnProjectSave(ProjectContext& context);
bool OnProjectSaveAs(ProjectContext& context);
// n counts from 0 for the first recent-file command.
void OnOpenRecentProject(ProjectContext& context, int n);
void ReopenLastProject(ProjectContext& context);

// The project file operations with the main window's title, recent files
// and Projects page.
bool WriteProjectFile(ProjectContext& context);
bool ReadProjectFile(ProjectContext& context);
