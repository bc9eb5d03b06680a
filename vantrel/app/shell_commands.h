#pragma once
// Every command of the main window's menu, buttons and keys, the
// recent-file entries and help included: one table of (id, handler,
// enabled-when) in shell_commands.cpp, run by RunCommand.

#include <cstddef>
#include <functional>

#include "projects/project_commands.h"
#include "tools/tool_commands.h"

class CHelpViewer;
class ShellSettings;

// The main window's start-up step, a row of the table like every command,
// so that the window reaches the modules only through RunCommand: the last
// project is opened again. No menu item or control carries this id.
inline constexpr int kReopenLastProjectCommand = 32799;
// The Windows session is about to end: with unsaved changes the user is
// asked as on closing the window, and the session may end only after No or
// a save (then sessionMayEnd runs).
inline constexpr int kQueryEndSessionCommand = 32798;

// The recent-file list holds at most this many entries, each a row of the table.
inline constexpr size_t kRecentFiles = 9;

// What the commands work on.
struct ShellCommandContext {
    ProjectContext projects;
    ToolContext tools;
    ShellSettings& settings;
    CHelpViewer& help;
    // Ends the main window's run (File, Exit, the close box), once the
    // unsaved changes are dealt with.
    std::function<void()> close;
    std::function<void()> sessionMayEnd;
};

// Runs the command with this id when it is enabled; false when no row of
// the table has the id.
bool RunCommand(int id, ShellCommandContext& context);
