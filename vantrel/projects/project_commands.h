#pragma once
// The project commands of the main window: New, Open, Save, Save As, the
// recent-file entries and reopening the last project at start.

#include "projects/editor_running.h"

class CShellDlg;

void OnProjectNew(CShellDlg& shell);
void OnProjectOpen(CShellDlg& shell);
bool OnProjectSave(CShellDlg& shell);
bool OnProjectSaveAs(CShellDlg& shell);
// n counts from 0 for the first recent-file command.
void OnOpenRecentProject(CShellDlg& shell, int n);
void ReopenLastProject(CShellDlg& shell);

// The project file operations with the main window's title, recent files
// and Projects page.
bool WriteProjectFile(CShellDlg& shell);
bool ReadProjectFile(CShellDlg& shell);
