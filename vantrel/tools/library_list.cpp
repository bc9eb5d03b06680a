#include "tools/library_list.h"

#include <windows.h>

#include <shellapi.h>

#include "common/file_system.h"
#include "common/path_limits.h"
#include "common/repainting_wait.h"
#include "common/shell_window.h"
#include "common/suite_programs.h"
#include "common/suite_settings.h"
#include "framework/message_box.h"
#include "tools/command_line.h"
#include "tools/current_folder.h"
#include "tools/library_dialogs.h"
#include "tools/program_start.h"
#include "tools/short_path.h"

namespace {

constexpr uint32_t kListingPollMilliseconds = 1000;

// Whether the listing turned up within the wait.
bool WaitForListing(const std::string& listing) {
    const DWORD start = GetTickCount();
    while (!PathExists(listing) && GetTickCount() - start < kListingWaitMilliseconds)
        WaitRepainting(nullptr, kListingPollMilliseconds);
    return PathExists(listing);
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
    // An old listing is never shown for a new library.
    if (!listing.empty()) DeleteFileA(listing.c_str());
    if (UsablePath(batch).empty() || !PathExists(batch)) {
        ShowMessage("Could not find the program file : " + batch, window.Owner());
        return;
    }
    if (UsablePath(library).empty() || !PathExists(library)) {
        ShowMessage("Could not find : " + library, window.Owner());
        return;
    }

    bool listed = false;
    {
        ProgramWait waiting(window);
        const auto opened = reinterpret_cast<INT_PTR>(
            ShellExecuteA(window.Owner(), nullptr, shortBatch.c_str(),
                          CommandWord(shortLibrary).c_str(), nullptr, SW_HIDE));
        if (opened <= 32) {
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
    LaunchOrTell(window, kTextEditorCommand + CommandWord(listing));
}
