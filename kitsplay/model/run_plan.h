#pragma once
// What one run of the program is to do: the command line as read, the page
// constants of its mode, the editors' folders and the paths built from them.
// The program's entry builds it once; the runs read it and change nothing.

#include <cstdint>

#include "model/page_setup.h"
#include "model/paths.h"

// The run that the first argument names; a later mode option can make the
// command line wrong, but never chooses the run.
enum class RunMode { kNone, kBoard, kSchematic };

// What the command line asked for.
struct RunOptions {
    bool mode_board = false;
    bool mode_schematic = false;
    bool place = false;
    int32_t x_size = 0;
    int32_t y_size = 0;
    char library_arg[kPathMax + 1] = {}; // upper-cased
    bool library_arg_too_long = false;   // the argument did not fit library_arg
};

// The editors' folders (BoardLibDir, DesignDir, SchLibDir, SheetDir), which
// an editor's setup file may replace.
struct SetupFolders {
    char board_lib_dir[kPathMax + 1] = "PXLIB\\"; // board libraries
    char design_dir[kPathMax + 1] = "PCBS\\";     // board designs
    char sch_lib_dir[kPathMax + 1] = "QLLIB\\";   // schematic libraries
    char sheet_dir[kPathMax + 1] = "SCH\\";       // schematic sheets
};

struct RunPlan {
    RunOptions options;
    RunMode mode = RunMode::kNone;
    PageSetup page_setup{}; // all 0 until a mode option sets it
    SetupFolders folders;
    // LibraryPath, DesignPath and SheetPath: the library read and the design
    // (board run) or sheet (schematic run) written.
    char library_path[kPathMax + 1] = {};
    char design_path[kPathMax + 1] = {};
    char sheet_path[kPathMax + 1] = {};
};
