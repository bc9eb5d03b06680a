#pragma once
// The Tools commands of the main window: starting the library manager and
// the two editors, opening the update page, and compiling and listing board
// libraries.

class ShellWindow;
struct ProjectData;
struct SuiteSettings;

// What the Tools commands work with.
struct ToolContext {
    ShellWindow& window;
    // The programs, the suite's folders and the update site.
    const SuiteSettings& settings;
    // The designs the editors start on.
    const ProjectData& project;
};

// Each leaves the focus on the tab control, however it ends.
void OnStartLibraryManager(ToolContext& context);
void OnStartSchematicEditor(ToolContext& context);
void OnStartBoardEditor(ToolContext& context);
// Opens the update page in the user's web browser; whether a browser came
// up is not looked at, and the focus stays put.
void OnStartLiveUpdate(ToolContext& context);
void OnCompile(ToolContext& context);
void OnList(ToolContext& context);
