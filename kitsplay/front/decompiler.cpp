/*
 * Runs the program from banner to exit status. The arguments come first, because the checks use
 * RunOptions and the size limit that the mode option put into PageSetup. The setup file must be
 * read before BuildPaths, as it can change the folders passed there; the board or schematic run
 * then does the work. A check that fails ends the run with status 1 before a path is built.
 */
#include "front/decompiler.h"

#include <cstring>

#include "board/board_run.h"
#include "front/banner.h"
#include "front/command_line.h"
#include "front/page_setup.h"
#include "front/paths.h"
#include "front/run_options.h"
#include "front/setup_directories.h"
#include "schematic/schematic_run.h"
#include "support/message.h"
#include "support/text_case.h"

namespace {

constexpr int32_t kDefaultPageWidth = 5800;
constexpr int32_t kDefaultPageHeight = 4100;

// Zero passes: /P without sizes leaves both at 0, which makes the schematic run search for a page
// size.
bool SizeInRange(int32_t size) {
    return size >= 0 && size <= PageSetup.size_limit;
}

// Builds the library path and the output path; false after a message when
// one would be longer than a path may be.
bool BuildPaths(const char* library_dir, char* output, const char* output_dir,
                const char* output_ext) {
    // The library keeps an extension given in the argument, while the output's is forced: for
    // "AMP.OLD" the schematic output is named AMP.sch.
    if (MakePath(LibraryPath, RunOptions.library_arg, library_dir, "lib", false) &&
        MakePath(output, RunOptions.library_arg, output_dir, output_ext, true))
        return true;
    PrintMessage("\r\nPath of %s longer than 80 characters.\r\n", RunOptions.library_arg);
    return false;
}

} // namespace

int RunDecompiler(int argc, const char* const* argv) {
    PrintBanner();
    ReadArguments(argc - 1, argv + 1);
    if (RunOptions.library_arg_too_long) {
        PrintMessage("\r\nLibrary name longer than 80 characters.\r\n");
        return 1;
    }
    // Equal flags mean that neither mode was given or both were.
    if (RunOptions.library_arg[0] == '\0' || RunOptions.mode_board == RunOptions.mode_schematic) {
        PrintUsage();
        return 1;
    }
    if (!RunOptions.place) {
        RunOptions.x_size = kDefaultPageWidth;
        RunOptions.y_size = kDefaultPageHeight;
    }
    if (!SizeInRange(RunOptions.x_size) || !SizeInRange(RunOptions.y_size)) {
        PrintMessage("x_size and/or y_size illegal.\r\n");
        return 1;
    }
    int32_t half_width = RunOptions.x_size / 2;
    int32_t half_height = RunOptions.y_size / 2;
    // argv[1] exists, because an empty library argument was refused above.
    if (SameIgnoringCase(argv[1], "/C")) {
        ReadSetupDirectories('C');
        if (!BuildPaths(SchLibDir, SheetPath, SheetDir, "sch")) return 1;
        return DecompileSchematicLibrary(RunOptions.library_arg, half_width, half_height);
    }
    if (SameIgnoringCase(argv[1], "/B")) {
        ReadSetupDirectories('B');
        if (!BuildPaths(BoardLibDir, DesignPath, DesignDir, "ddf")) return 1;
        return DecompileBoardLibrary(half_width, half_height);
    }
    return 1;
}
