#include "front/decompiler.h"

#include <memory>
#include <string>

#include "board/board_run.h"
#include "front/banner.h"
#include "front/command_line.h"
#include "front/setup_directories.h"
#include "model/part_table.h"
#include "model/paths.h"
#include "model/run_plan.h"
#include "schematic/schematic_run.h"
#include "support/diagnostic.h"
#include "support/message.h"

namespace {

constexpr int32_t kDefaultPageWidth = 5800;
constexpr int32_t kDefaultPageHeight = 4100;

bool SizeInRange(const RunPlan& plan, int32_t size) {
    return size >= 0 && size <= plan.page_setup.size_limit;
}

// The files of the run's mode: the setup file read, the library's folder and
// the output's.
struct ModeFiles {
    const char* setup_file;
    const char* library_dir;
    char* output;
    const char* output_dir;
    const char* output_ext;
};

// Builds the library path and the output path; false after a message when
// one would be longer than a path may be, or would lie in a folder of the
// setup file whose value was too long to be one.
bool BuildPaths(RunPlan& plan, const ModeFiles& files) {
    const char* library_name = plan.options.library_name;
    const bool built =
        MakePath(plan.library_path, library_name, files.library_dir, "lib", false) &&
        MakePath(files.output, library_name, files.output_dir, files.output_ext, true);
    if (!built)
        PrintMessage("\r\nPath of %s longer than %d characters.\r\n", library_name, kPathMax);
    bool refused = !built;
    if (!NamesItsFolder(library_name)) {
        const SetupFolders& folders = plan.folders;
        for (const char* keyword : {folders.library_dir_too_long, folders.output_dir_too_long}) {
            if (!keyword) continue;
            PrintDiagnostic(std::string(files.setup_file) + ": the " + keyword +
                            " value is too long to be a folder (more than " +
                            std::to_string(kSetupFolderMax) + " characters)");
            refused = true;
        }
    }
    return !refused;
}

// The editor's folders of the plan's mode and the paths built in them.
bool SettleFiles(RunPlan& plan) {
    SetupFolders& folders = plan.folders;
    if (plan.mode == RunMode::kSchematic) {
        ReadSetupDirectories('C', folders);
        return BuildPaths(
            plan, {"QUILN.SET", folders.sch_lib_dir, plan.sheet_path, folders.sheet_dir, "sch"});
    }
    ReadSetupDirectories('B', folders);
    return BuildPaths(
        plan, {"PLEXR.SET", folders.board_lib_dir, plan.design_path, folders.design_dir, "ddf"});
}

} // namespace

int RunDecompiler(int argc, const char* const* argv) {
    PrintBanner();
    const Request request = AskedFor(argc - 1, argv + 1);
    if (request != Request::kRun) {
        if (request == Request::kHelp) PrintUsage();
        return 0;
    }
    // Its paths are large; on the stack they would leave the deepest steps of
    // the run to grow it after memory has run out, which no allocator ends.
    const std::unique_ptr<RunPlan> kept(new RunPlan(ReadArguments(argc - 1, argv + 1)));
    RunPlan& plan = *kept;
    RunOptions& options = plan.options;
    if (options.library_arg_too_long) {
        PrintMessage("\r\nLibrary name longer than %d characters.\r\n", kPathMax);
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
    if (plan.mode == RunMode::kNone) {
        PrintDiagnostic("the mode, /B or /C, must be the first argument");
        return 1;
    }
    if (!SettleFiles(plan)) return 1;
    const int32_t half_width = options.x_size / 2;
    const int32_t half_height = options.y_size / 2;
    PartTable parts{};
    if (plan.mode == RunMode::kSchematic)
        return DecompileSchematicLibrary(plan, parts, half_width, half_height);
    return DecompileBoardLibrary(plan, parts, half_width, half_height);
}
