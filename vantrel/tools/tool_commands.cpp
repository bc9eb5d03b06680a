/*
 * Connects the ids of the Tools commands to the handlers that carry them out. RunToolCommand looks
 * an id up in the table and calls its handler with the shared context. The library manager and
 * both editors go through StartEditor, which launches a command line or reports a refused design
 * path. The update page goes straight to the system shell, and the library commands are passed on
 * with just the window and the settings.
 */
#include "tools/tool_commands.h"

#include <windows.h>

#include <shellapi.h>

#include "common/command_table.h"
#include "common/launch_messages.h"
#include "common/launch_program.h"
#include "common/shell_window.h"
#include "common/suite_programs.h"
#include "common/suite_settings.h"
#include "framework/message_box.h"
#include "projects/project_data.h"
#include "resources/resource_ids.h"
#include "tools/command_line.h"
#include "tools/library_compile.h"
#include "tools/library_list.h"
#include "tools/update_page.h"

namespace {

// Every way out of an editor start leaves the focus on the tab control.
void StartEditor(ToolContext& context, const std::string& program, const std::string& design) {
    // An empty result means the design path was refused, so nothing is launched and the user is
    // told which path it was.
    if (const auto commandLine = EditorCommandLine(program, design))
        LaunchOrTell(context.window, *commandLine);
    else
        ShowMessage(RefusedDesignPathMessage(design), context.window.Owner());
    context.window.FocusTabs();
}

void OnStartLibraryManager(ToolContext& context) {
    // The library manager opens on no design, so the empty string takes its place.
    StartEditor(context, context.settings.libraryManager, std::string());
}

void OnStartSchematicEditor(ToolContext& context) {
    StartEditor(context, context.settings.schematicEditor, context.project.schematicDesign);
}

void OnStartBoardEditor(ToolContext& context) {
    StartEditor(context, context.settings.boardEditor, context.project.boardDesign);
}

// Whether a browser came up is not looked at, and the focus stays put.
void OnStartLiveUpdate(ToolContext& context) {
    // UpdatePageAddress returns the configured site only if it is an http or https address, which
    // keeps ShellExecuteA from being handed a program or file name from the settings.
    const std::string address = UpdatePageAddress(context.settings.updateSite);
    ShellExecuteA(context.window.Owner(), kBrowserVerb, address.c_str(), nullptr, nullptr,
                  SW_SHOWMAXIMIZED);
}

void OnCompile(ToolContext& context) {
    OnLibraryCompile(context.window, context.settings);
}

void OnList(ToolContext& context) {
    OnLibraryList(context.window, context.settings);
}

using ToolCommand = void (*)(ToolContext&);

// Three of the programs are reached through two ids each, and both rows must name the same handler
// to behave alike.
const CommandRow<ToolCommand> kToolCommands[] = {
    {IDC_START_LIBRARY_MANAGER, OnStartLibraryManager},
    {ID_TOOLS_LIBRARY_MANAGER, OnStartLibraryManager},
    {IDC_START_SCHEMATIC_EDITOR, OnStartSchematicEditor},
    {ID_TOOLS_SCHEMATIC_EDITOR, OnStartSchematicEditor},
    {IDC_START_BOARD_EDITOR, OnStartBoardEditor},
    {ID_TOOLS_BOARD_EDITOR, OnStartBoardEditor},
    {IDC_START_LIVE_UPDATE, OnStartLiveUpdate},
    {ID_LIBRARY_COMPILE, OnCompile},
    {ID_LIBRARY_LIST, OnList},
};

} // namespace

// True means only that the id is in the table. Handlers return nothing, so a failed or cancelled
// command still gives true.
bool RunToolCommand(int id, ToolContext& context) {
    const ToolCommand* command = FindCommand(kToolCommands, id);
    if (command == nullptr) return false;
    (*command)(context);
    return true;
}
