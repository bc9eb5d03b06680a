#include "sheet_run.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

#include "common/stdout_capture.h"
#include "model/run_plan.h"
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
    RunPlan plan;
    plan.mode = RunMode::kSchematic;
    plan.options.mode_schematic = true;
    plan.options.place = place;
    std::strcpy(plan.options.library_arg, "LIB");
    plan.page_setup = kSchematicPageSetup;
    EXPECT_LE(SheetPathText().size(), static_cast<size_t>(kPathMax));
    std::strcpy(plan.library_path, LibraryPathText().c_str());
    std::strcpy(plan.sheet_path, SheetPathText().c_str());

    SheetRun run;
    PartTable parts{};
    StdoutCapture console;
    run.status = DecompileSchematicLibrary(plan, parts, half_width, half_height);
    run.console = console.Finish();
    // Only regular files: a test may put an endless device or a folder there.
    auto read = [this](const std::string& name) {
        return std::filesystem::is_regular_file(folder_.File(name)) ? folder_.Read(name) : "";
    };
    run.sheet = read(sheet_name);
    // Existence is kept apart from the text, because read gives "" alike for a missing file, an
    // empty one and a device or folder.
    run.sheet_exists = folder_.Exists(sheet_name);
    run.temp = read(temp_name);
    run.temp_exists = folder_.Exists(temp_name);
    return run;
}
