/*
 * Prepares the global options, page setup and path buffers, calls the schematic run directly, and
 * gathers its status, console text and output files into a SheetRun. Run first writes the library
 * into the folder, RunWithoutLibrary leaves it out, and both end in RunInFolder.
 */
#include "sheet_run.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

#include "common/stdout_capture.h"
#include "front/page_setup.h"
#include "front/paths.h"
#include "front/run_options.h"
#include "schematic/schematic_run.h"

SheetRun SheetRunner::Run(const std::string& library_bytes, bool place, int32_t half_width,
                          int32_t half_height) {
    folder_.Write(library_name, library_bytes);
    return RunInFolder(place, half_width, half_height);
}

SheetRun SheetRunner::RunWithoutLibrary() {
    return RunInFolder(false, 2900, 2050);
}

SheetRun SheetRunner::RunInFolder(bool place, int32_t half_width, int32_t half_height) {
    // These globals outlive a run, so each run starts from defaults and no option set by an
    // earlier test carries over.
    RunOptions = RunOptionsData{};
    RunOptions.mode_schematic = true;
    RunOptions.place = place;
    std::strcpy(RunOptions.library_arg, "LIB");
    PageSetup = kSchematicPageSetup;
    EXPECT_LE(SheetPathText().size(), static_cast<size_t>(kPathMax));
    std::strcpy(LibraryPath, LibraryPathText().c_str());
    std::strcpy(SheetPath, SheetPathText().c_str());

    SheetRun run;
    StdoutCapture console;
    run.status = DecompileSchematicLibrary(RunOptions.library_arg, half_width, half_height);
    run.console = console.Finish();
    // Only regular files: a test may put an endless device or a folder there.
    auto read = [this](const std::string& name) {
        // Anything else reads as empty text, so the separate exists flags tell an empty file from
        // a missing one.
        return std::filesystem::is_regular_file(folder_.File(name)) ? folder_.Read(name) : "";
    };
    run.sheet = read(sheet_name);
    run.sheet_exists = folder_.Exists(sheet_name);
    run.temp = read(temp_name);
    run.temp_exists = folder_.Exists(temp_name);
    return run;
}
