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

// Runs the command of the Tools table with this id; false when it has none.
bool RunToolCommand(int id, ToolContext& context);
