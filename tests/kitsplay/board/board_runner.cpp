#include "board/board_runner.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

#include "board/board_run.h"
#include "common/stdout_capture.h"
#include "model/run_plan.h"

BoardRun BoardRunner::Run(const std::string& library_bytes, bool place, int32_t half_width,
                          int32_t half_height) {
    folder_.Write(library_name, library_bytes);
    return RunInFolder(place, half_width, half_height);
}

BoardRun BoardRunner::RunInFolder(bool place, int32_t half_width, int32_t half_height) {
    RunPlan plan;
    plan.mode = RunMode::kBoard;
    plan.options.mode_board = true;
    plan.options.place = place;
    plan.page_setup = kBoardPageSetup;
    const std::string library = folder_.File(library_name);
    const std::string design = folder_.File("LIB.ddf");
    EXPECT_LE(design.size(), static_cast<size_t>(kPathMax));
    std::strcpy(plan.library_path, library.c_str());
    std::strcpy(plan.design_path, design.c_str());

    BoardRun run;
    run.library_path = library;
    run.design_path = design;
    PartTable parts{};
    StdoutCapture capture;
    run.status = DecompileBoardLibrary(plan, parts, half_width, half_height);
    run.console = capture.Finish();
    // A design that is no plain file (a device standing for a full disk) is
    // not read back.
    if (std::filesystem::is_regular_file(design)) run.design = folder_.Read("LIB.ddf");
    run.temp_left = folder_.Exists("LIB.D$$");
    return run;
}
