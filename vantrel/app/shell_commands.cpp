/*
 * Pairs command ids with handlers in one table, so that menu items, buttons, keys and the window's
 * internal steps share one path. RunCommand finds the row, checks that it is enabled and passes
 * the context to the handler. Handlers reach the dialog through that context, whose callbacks
 * close the window or let the session end.
 */
#include "app/shell_commands.h"

#include <windows.h>

#include <cstddef>

#include "app/about_dlg.h"
#include "app/help_viewer.h"
#include "app/shell_settings.h"
#include "common/command_table.h"
#include "common/path_helpers.h"
#include "common/shell_window.h"
#include "framework/recent_file_list.h"
#include "framework/win_app.h"
#include "resources/resource_ids.h"

// The menu's place holder carries the first recent-file command.
static_assert(ID_RECENT_FILE_FIRST == kFirstRecentFileCommand);
// With nine entries the last id is the first plus 8, and it must stay within the recent-file
// range.
static_assert(kFirstRecentFileCommand + static_cast<int>(kRecentFiles) - 1 <=
              kLastRecentFileCommand);

namespace {

using ShellCommand = CommandRow<ShellCommandContext>;

// A handler receives only the context, so the entry's index is built into the function: each N
// gives a function of its own.
template <size_t N> void OpenRecent(ShellCommandContext& context) {
    OnOpenRecentProject(context.projects, N);
}

template <size_t N> bool HasRecent(const ShellCommandContext& context) {
    // When size() is 3, entries 0 to 2 are enabled and the rest are not.
    return N < context.projects.recentFiles.size();
}

template <size_t N> constexpr ShellCommand RecentRow() {
    // Id, handler and condition all come from the same N, so a row cannot open one entry while
    // checking another.
    return {kFirstRecentFileCommand + static_cast<int>(N), OpenRecent<N>, HasRecent<N>};
}

void OpenHelp(ShellCommandContext& context) {
    const CWinApp& app = *CurrentApp();
    // The parts are joined without a separator, so DirectoryOf has to supply the trailing one.
    context.help.Open(DirectoryOf(app.ProgramPath()) + app.ProgramName() + ".HLP",
                      context.projects.window.Owner());
}

// The buttons and their menu items share their commands.
const ShellCommand kCommands[] = {
    {ID_PROJECT_NEW, [](ShellCommandContext& c) { OnProjectNew(c.projects); }},
    {ID_PROJECT_OPEN, [](ShellCommandContext& c) { OnProjectOpen(c.projects); }},
    {ID_PROJECT_SAVE, [](ShellCommandContext& c) { OnProjectSave(c.projects); }},
    {ID_PROJECT_SAVE_AS, [](ShellCommandContext& c) { OnProjectSaveAs(c.projects); }},
    // One row for each of the kRecentFiles entries.
    RecentRow<0>(),
    RecentRow<1>(),
    RecentRow<2>(),
    RecentRow<3>(),
    RecentRow<4>(),
    RecentRow<5>(),
    RecentRow<6>(),
    RecentRow<7>(),
    RecentRow<8>(),
    {kReopenLastProjectCommand, [](ShellCommandContext& c) { ReopenLastProject(c.projects); }},
    {ID_EXIT,
     [](ShellCommandContext& c) {
         // When the offer returns false, close is not called and the window stays open.
         if (OfferToSaveChanges(c.projects)) c.close();
     }},
    {kQueryEndSessionCommand,
     [](ShellCommandContext& c) {
         // The dialog clears its flag before running this command, so without this call it answers
         // the session query with FALSE.
         if (OfferToSaveChanges(c.projects)) c.sessionMayEnd();
     }},
    {IDC_START_LIBRARY_MANAGER, [](ShellCommandContext& c) { OnStartLibraryManager(c.tools); }},
    {ID_TOOLS_LIBRARY_MANAGER, [](ShellCommandContext& c) { OnStartLibraryManager(c.tools); }},
    {IDC_START_SCHEMATIC_EDITOR, [](ShellCommandContext& c) { OnStartSchematicEditor(c.tools); }},
    {ID_TOOLS_SCHEMATIC_EDITOR, [](ShellCommandContext& c) { OnStartSchematicEditor(c.tools); }},
    {IDC_START_BOARD_EDITOR, [](ShellCommandContext& c) { OnStartBoardEditor(c.tools); }},
    {ID_TOOLS_BOARD_EDITOR, [](ShellCommandContext& c) { OnStartBoardEditor(c.tools); }},
    {IDC_START_LIVE_UPDATE, [](ShellCommandContext& c) { OnStartLiveUpdate(c.tools); }},
    {ID_LIBRARY_COMPILE, [](ShellCommandContext& c) { OnCompile(c.tools); }},
    {ID_LIBRARY_LIST, [](ShellCommandContext& c) { OnList(c.tools); }},
    {ID_SHOW_TIPS,
     [](ShellCommandContext& c) { c.settings.showTipsAtStartup = !c.settings.showTipsAtStartup; }},
    {ID_HELP_CONTENTS, OpenHelp},
    {ID_ABOUT,
     [](ShellCommandContext&) {
         CAboutDlg about;
         about.DoModal();
     }},
};

} // namespace

bool RunCommand(int id, ShellCommandContext& context) {
    const ShellCommand* command = FindCommand(kCommands, id);
    if (command == nullptr) return false;
    // A disabled command still counts as handled: the true below keeps the dialog from passing the
    // id on to CDialog::OnCommand.
    if (command->IsEnabled(context)) command->run(context);
    return true;
}
