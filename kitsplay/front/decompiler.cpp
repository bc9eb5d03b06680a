#include "front/decompiler.h"

#include "board/board_run.h"
#include "front/banner.h"
#include "front/command_line.h"
#include "front/setup_directories.h"
#include "model/part_table.h"
#include "model/paths.h"
#include "model/run_plan.h"
#include "schematic/schematic_run.h"
#include "support/message.h"

namespace {

constexpr int32_t kDefaultPageWidth = 5800;
constexpr int32_t kDefaultPageHeight = 4100;

bool SizeInRange(const RunPlan& plan, int32_t size) {
    return size >= 0 && size <= plan.page_setup.size_limit;
}

// Builds the library path and the output path; false after a message when
// one would be longer than a path may be.
bool BuildPaths(RunPlan& plan, const char* library_dir, char* output, const char* output_dir,
                const char* output_ext) {
    const char* library_arg = plan.options.library_arg;
    if (MakePath(plan.library_path, library_arg, library_dir, "lib", false) &&
        MakePath(output, library_arg, output_dir, output_ext, true))
        return true;
    PrintMessage("\r\nPath of %s longer than 80 characters.\r\n", library_arg);
    return false;
}

// The editor's folders of the plan's mode and the paths built in them.
bool SettleFiles(RunPlan& plan) {
    SetupFolders& folders = plan.folders;
    if (plan.mode == RunMode::kSchematic) {
        ReadSetupDirectories('C', folders);
        return BuildPaths(plan, folders.sch_lib_dir, plan.sheet_path, folders.sheet_dir, "sch");
    }
    ReadSetupDirectories('B', folders);
    return BuildPaths(plan, folders.board_lib_dir, plan.design_path, folders.design_dir, "ddf");
}

} // namespace

int RunDecompiler(int argc, const char* const* argv) {
    PrintBanner();
    RunPlan plan = ReadArguments(argc - 1, argv + 1);
    RunOptions& options = plan.options;
    if (options.library_arg_too_long) {
        PrintMessage("\r\nLibrary name longer than 80 characters.\r\n");
        return 1;
    }
    if (options.library_arg[0] == '\0' || options.mode_board == options.mode_schematic) {
        PrintUsage();
        return 1;
    }
    if (!options.place) {
        options.x_size = kDefaultPageWidth;
        options.y_size = kDefaultPageHeight;
    }
    if (!SizeInRange(plan, options.x_size) || !SizeInRange(plan, options.y_size)) {
        PrintMessage("x_size and/or y_size illegal.\r\n");
        return 1;
    }
    if (plan.mode == RunMode::kNone) return 1;
    if (!SettleFiles(plan)) return 1;
    const int32_t half_width = options.x_size / 2;
    const int32_t half_height = options.y_size / 2;
    PartTable parts{};
    if (plan.mode == RunMode::kSchematic)
        return DecompileSchematicLibrary(plan, parts, half_width, half_height);
    return DecompileBoardLibrary(plan, parts, half_width, half_height);
}
