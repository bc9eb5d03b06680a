#pragma once
// The project commands of the main window: New, Open, Save, Save As, the
// recent-file entries, reopening the last project at start and the question
// before unsaved changes go. They tell the user what the project file
// reported, and update the title, the recent files and the Projects page.

#include <cstddef>

class CProjects;
class CRecentFileList;
class ShellWindow;
struct ProjectData;
struct SuiteSettings;

// What the project commands work on.
struct ProjectContext {
    ShellWindow& window;
    ProjectData& project;
    // The folders the file dialogs start in, the last project.
    SuiteSettings& settings;
    CProjects& page;
    CRecentFileList& recentFiles;
};

// With unsaved changes, asks "Save the current project?" before the project
// goes (New, Open, closing the window, the end of the Windows session):
// true when it may go (nothing unsaved, No, or Yes and a successful Save
// As); false, changing nothing, on Cancel or a failed or cancelled save.
bool OfferToSaveChanges(ProjectContext& context);

void OnProjectNew(ProjectContext& context);
void OnProjectOpen(ProjectContext& context);
bool OnProjectSave(ProjectContext& context);
bool OnProjectSaveAs(ProjectContext& context);
// n counts from 0 for the first recent-file entry; an entry that cannot be
// read leaves the list.
void OnOpenRecentProject(ProjectContext& context, size_t n);
void ReopenLastProject(ProjectContext& context);
