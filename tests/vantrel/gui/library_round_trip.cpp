/*
 * Takes a board library through a full circle: library to design, design to library in the real
 * shell, and that library to a design again. Each stage feeds its output file to the next, so the
 * order is fixed and the first failure ends the run. The result carries the paths of both designs
 * and of the compiled library, with a failure text that stays empty when all stages succeed.
 * CompileInShell follows the same rule, an empty string for success, so its answer is stored as it
 * comes.
 */
#include "library_round_trip.h"

#include "shell_process.h"
#include "suite_machine.h"
#include "tools_gui_support.h"
#include "wait_until.h"
#include "window_probe.h"

#include "board_library.h"

namespace rig {

namespace {

// Empties a folder of files, creating it first when needed.
void FreshFolder(const std::string& folder) {
    // Fails harmlessly when the folder exists. It creates one level only, so a parent has to come
    // before its subfolders.
    CreateDirectoryA(folder.c_str(), nullptr);
    DeleteFolderFiles(folder);
}

// Compile in the shell: the design as the only source, the proposed library.
std::string CompileInShell(const std::string& design, const std::string& library) {
    ShellProcess shell;
    if (!shell.Start()) return "Vantrel.exe could not be started";
    const HWND window = shell.WaitForMainWindow();
    if (window == nullptr) return "no main window";
    PostCommand(window, kLibraryCompileCommand);
    const HWND sources = shell.WaitForDialog("Source design file");
    if (sources == nullptr) return "no dialog for the designs";
    ChooseFileInDialog(sources, design);
    const HWND destination = shell.WaitForDialog("Destination library name");
    if (destination == nullptr) return "no dialog for the library";
    ChooseFileInDialog(destination, library);
    // The start has to be seen first: the window may still be enabled just before the compiler
    // runs, and the next wait alone could then pass too early.
    if (!WaitUntil([&] { return !StandInStarts("shapepak.exe").empty(); }, kStartDeadline))
        return "the library compiler did not start";
    if (!WaitUntil([&] { return IsWindowEnabled(window) != FALSE; }, kStartDeadline))
        return "the shell still waits for the compiler";
    if (!shell.CloseAndWait()) return "the shell did not close";
    return std::string();
}

} // namespace

RoundTrip RunLibraryRoundTrip(const std::string& description, const std::string& work,
                              const std::function<void(const std::string&)>& step) {
    RoundTrip trip;
    const std::string first = work + "\\FIRST";
    const std::string second = work + "\\SECOND";
    for (const std::string& folder : {work, first, second})
        FreshFolder(folder);
    // Both rounds use the name SAMPLE in folders of their own, so neither overwrites the other and
    // the file name is no source of difference between the designs.
    trip.firstDesign = first + "\\SAMPLE.ddf";
    trip.library = std::string(kLibraryFolder) + "\\SAMPLE.l55";
    trip.secondDesign = second + "\\SAMPLE.ddf";
    const std::string boardDesign = std::string(kBoardFolder) + "\\SAMPLE.DDF";
    // A library from an earlier run would make the dialog ask first.
    DeleteFileA(trip.library.c_str());

    // Each step is announced before it runs, so the last one announced is the one that failed.
    step("kitsplay /B " + first + "\\SAMPLE.LIB");
    WriteFileBytes(first + "\\SAMPLE.LIB", BoardLibraryBytes(description));
    if (RunDecompiler(first, "/B " + first + "\\SAMPLE.LIB") != 0) {
        trip.failure = "the first decompile failed";
        return trip;
    }
    // An exit code of 0 is not taken as proof that the design was written.
    const auto design = ReadFileBytes(trip.firstDesign);
    if (!design) {
        trip.failure = "the first decompile wrote no design";
        return trip;
    }
    WriteFileBytes(boardDesign, *design);

    step("Vantrel: Tools > Library > Compile " + boardDesign + " into " + trip.library);
    trip.failure = CompileInShell(boardDesign, trip.library);
    if (!trip.failure.empty()) return trip;
    const auto library = ReadFileBytes(trip.library);
    // An empty file counts as no library, because the shell creates the destination before the
    // compiler runs.
    if (!library || library->empty()) {
        trip.failure = "the compile wrote no library";
        return trip;
    }

    step("kitsplay /B " + second + "\\SAMPLE.LIB");
    WriteFileBytes(second + "\\SAMPLE.LIB", *library);
    if (RunDecompiler(second, "/B " + second + "\\SAMPLE.LIB") != 0)
        trip.failure = "the second decompile failed";
    // The second design is not opened here; reading it is left to the caller.
    return trip;
}

} // namespace rig
