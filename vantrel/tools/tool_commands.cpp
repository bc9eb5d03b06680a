#include "tools/tool_commands.h"

#include <windows.h>

#include <shellapi.h>

#include "common/shell_window.h"
#include "common/suite_programs.h"
#include "common/suite_settings.h"
#include "framework/message_box.h"
#include "projects/project_data.h"
#include "tools/command_line.h"
#include "tools/library_compile.h"
#include "tools/library_list.h"
#include "tools/program_start.h"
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

} // namespace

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
