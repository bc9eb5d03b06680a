#include "tools/library_list.h"

#include <windows.h>

#include "common/child_process.h"
#include "common/file_system.h"
#include "common/path_limits.h"
#include "common/process_job.h"
#include "common/repainting_wait.h"
#include "common/shell_window.h"
#include "common/suite_programs.h"
#include "common/suite_settings.h"
#include "common/win32_file.h"
#include "framework/message_box.h"
#include "tools/command_line.h"
#include "tools/current_folder.h"
#include "tools/library_dialogs.h"
#include "tools/program_start.h"
#include "tools/short_path.h"

namespace {

constexpr uint32_t kListingPollMilliseconds = 1000;
// How long the programs of an earlier List may take to end once told to.
constexpr uint32_t kEndListerMilliseconds = 5000;
constexpr char kRefusedLead[] = "The library was not listed: the path";

// The batch file's system shell and the lister it runs, from one List to the
// next: a lister that ran past the wait must not write its listing into a
// later List's.
ProcessJob& ListerJob() {
    static ProcessJob job;
    return job;
}

std::string SystemShell() {
    char folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    return PathInFolder(std::string(folder, length) + '\\', "cmd.exe");
}

// The system shell opens the batch file for reading, sharing it; one that
// another program holds for itself cannot be run.
bool CanBeRead(const std::string& path) {
    return OpenFile(path, GENERIC_READ, kShareAll, OPEN_EXISTING).IsOpen();
}

// Whether the listing turned up within the wait: a file, not a folder.
bool WaitForListing(const std::string& listing) {
    const DWORD start = GetTickCount();
    while (!IsDiskFile(listing) && GetTickCount() - start < kListingWaitMilliseconds)
        WaitRepainting(nullptr, kListingPollMilliseconds);
    return IsDiskFile(listing);
}

// False, after telling the user, when a path that would go on the system
// shell's line cannot.
bool CanGoOnTheLine(ShellWindow& window, const std::string& onLine, const std::string& named) {
    const PathFault fault = ArgumentFault(onLine, LineReader::SystemShell);
    if (fault == PathFault::None) return true;
    ShowMessage(RefusedPathMessage(kRefusedLead, named, fault), window.Owner());
    return false;
}

} // namespace

void OnLibraryList(ShellWindow& window, const SuiteSettings& settings) {
    KeptCurrentFolder folder;
    std::string library;
    if (!ShowOpenFileDialog(window.Owner(),
                            LibraryDialog("Destination library name", settings.libraryPath),
                            library))
        return;
    // Paths the system cannot take count as missing.
    const std::string batch = settings.execPath + kLibraryListerBatch;
    const std::string lister = PathInFolder(settings.execPath, kLibraryLister.fileName);
    // The lister writes its listing into the current folder.
    if (lister.empty() || !PathExists(lister) || !folder.MoveTo(settings.execPath)) {
        ShowMessage("Could not start " + batch, window.Owner());
        return;
    }
    const std::string shortLibrary = ShortForm(library);
    const std::string shortBatch = ShortForm(batch);
    const std::string listing = PathInFolder(settings.execPath, kLibraryListing);

    // Only a listing that this List made is ever shown: an earlier lister
    // ends first, and the old listing goes before the new lister starts.
    bool ended = false;
    {
        ProgramWait waiting(window);
        ended = ListerJob().End(kEndListerMilliseconds);
    }
    if (!ended) {
        ShowMessage("The listing of an earlier List is still being made", window.Owner());
        return;
    }
    if (!listing.empty() && PathExists(listing) && !DeleteFileA(listing.c_str())) {
        ShowMessage("Could not delete the old listing " + listing, window.Owner());
        return;
    }
    if (UsablePath(batch).empty() || !PathExists(batch)) {
        ShowMessage("Could not find the program file : " + batch, window.Owner());
        return;
    }
    if (UsablePath(library).empty() || !PathExists(library)) {
        ShowMessage("Could not find : " + library, window.Owner());
        return;
    }
    if (!CanGoOnTheLine(window, shortBatch, batch) ||
        !CanGoOnTheLine(window, shortLibrary, library))
        return;

    bool listed = false;
    {
        ProgramWait waiting(window);
        const auto commandLine = BatchCommandLine(SystemShell(), shortBatch, shortLibrary);
        ChildProcess shell;
        if (!commandLine || !CanBeRead(batch) ||
            shell.Start(*commandLine, std::string(), SW_HIDE, ListerJob().Renew()) !=
                ERROR_SUCCESS) {
            ShowMessage("Could not start " + batch, window.Owner());
            return;
        }
        // The text editor must not be looked for in the program folder first.
        folder.Restore();
        listed = !listing.empty() && WaitForListing(listing);
    }
    if (!listed) {
        ShowMessage("Failed to create a listing of the library", window.Owner());
        return;
    }
    LaunchOrTell(window, kTextEditorCommand + Argument(listing));
}
