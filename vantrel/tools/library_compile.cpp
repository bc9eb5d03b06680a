#include "tools/library_compile.h"

#include <windows.h>

#include "common/file_system.h"
#include "common/path_helpers.h"
#include "common/path_limits.h"
#include "common/shell_window.h"
#include "common/suite_programs.h"
#include "common/suite_settings.h"
#include "common/win32_file.h"
#include "framework/message_box.h"
#include "tools/command_line.h"
#include "tools/compile_command.h"
#include "tools/current_folder.h"
#include "tools/library_backup.h"
#include "tools/library_dialogs.h"
#include "tools/program_start.h"
#include "tools/short_path.h"

namespace {

// Creates the file, emptying it when it exists, and closes it again.
bool CreateEmpty(const std::string& path) {
    FileHandle file = OpenFile(path, GENERIC_READ | GENERIC_WRITE, kShareNone, CREATE_ALWAYS);
    return file.IsOpen() && file.Close();
}

bool ChooseSources(ShellWindow& window, const SuiteSettings& settings,
                   std::vector<std::string>& sources) {
    const FileDialogOptions options = DesignDialog("Source design file", settings.pcbsPath);
    switch (ShowOpenFilesDialog(window.Owner(), options, sources)) {
    case FileDialogResult::Chosen:
        break;
    case FileDialogResult::TooManyFiles:
        ShowMessage(kTooManyFilesMessage, window.Owner());
        return false;
    case FileDialogResult::Cancelled:
        return false;
    }
    // Only an existing file has a short form for the compiler's command line.
    for (const std::string& source : sources) {
        if (PathExists(source)) continue;
        ShowMessage("Could not find : " + source, window.Owner());
        return false;
    }
    return true;
}

bool ChooseDestination(ShellWindow& window, const SuiteSettings& settings,
                       const std::string& firstSource, std::string& destination) {
    FileDialogOptions options = LibraryDialog("Destination library name", settings.libraryPath);
    options.defaultExtension = "l55";
    const std::string proposal =
        settings.libraryPath + FileNameOf(ChangeExtension(firstSource, ".l55"));
    options.initialName = UsableDialogStart(settings.libraryPath, proposal).name;
    return ShowSaveFileDialog(window.Owner(), options, destination);
}

std::string FolderShortForm(const std::string& path) {
    const std::string folder = DirectoryOf(path);
    return folder.empty() ? folder : WithTrailingBackslash(ShortForm(folder));
}

// Whether the destination is one of the sources, under either of its names.
// Emptied for the compiler, that design would be read as an empty one.
bool IsASource(const std::vector<std::string>& shortSources, const std::string& destination) {
    const std::string shortDestination = ShortForm(destination);
    for (const std::string& source : shortSources) {
        if (lstrcmpiA(source.c_str(), shortDestination.c_str()) == 0) return true;
    }
    return false;
}

} // namespace

void OnLibraryCompile(ShellWindow& window, const SuiteSettings& settings) {
    KeptCurrentFolder folder;
    std::vector<std::string> sources;
    if (!ChooseSources(window, settings, sources)) return;
    std::string destination;
    if (!ChooseDestination(window, settings, sources.front(), destination)) return;

    // A path the system cannot take counts as missing.
    const std::string compilerPath = PathInFolder(settings.execPath, kLibraryCompiler.fileName);
    if (compilerPath.empty() || !PathExists(compilerPath) || !folder.MoveTo(settings.execPath)) {
        ShowMessage("Could not start " + settings.execPath + kLibraryCompiler.fileName,
                    window.Owner());
        return;
    }
    const std::string compiler = CommandWord(ShortForm(compilerPath));

    std::vector<std::string> shortSources;
    for (const std::string& source : sources)
        shortSources.push_back(ShortForm(source));
    const auto sourceList = CompileSourceList(shortSources);
    // The destination's short form is known only once it exists; its
    // longest possible form must fit before the file is touched.
    if (!sourceList || !CompileCommandFits(compiler, *sourceList,
                                           LongestShortForm(FolderShortForm(destination),
                                                            FileNameOf(destination)))) {
        ShowMessage(kTooManyFilesMessage, window.Owner());
        return;
    }

    if (IsASource(shortSources, destination)) {
        ShowMessage("Could not create " + destination + "\nIt is one of the source designs.",
                    window.Owner());
        return;
    }
    // An old library that cannot be kept is not emptied either.
    LibraryBackup backup;
    if (!backup.Keep(destination) || !CreateEmpty(destination)) {
        backup.Drop();
        ShowMessage("Could not create " + destination, window.Owner());
        return;
    }
    const std::string parameters = CompileParameters(*sourceList, ShortForm(destination));
    const ProgramRun run = RunProgramAndWait(window, compiler, settings.execPath, parameters);
    if (!run.started) return; // the user was told; the backup puts the old library back
    const int64_t written = FileSizeOf(destination);
    if (run.exitStatus == 0u && written > 0) {
        backup.Drop();
        return;
    }
    backup.Restore();
    ShowMessage(CompileFailureMessage(destination, run.exitStatus, written > 0), window.Owner());
}
