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
    char library_arg[kPathRoom] = {};  // upper-cased, as the sheet records it
    char library_name[kPathRoom] = {}; // spelled as in paths (PathSpelling)
    bool library_arg_too_long = false; // longer than kPathMax: both left empty
};

// The editors' folders (BoardLibDir, DesignDir, SchLibDir, SheetDir), which
// an editor's setup file may replace.
struct SetupFolders {
    char board_lib_dir[kSetupFolderRoom] = "PXLIB\\"; // board libraries
    char design_dir[kSetupFolderRoom] = "PCBS\\";     // board designs
    char sch_lib_dir[kSetupFolderRoom] = "QLLIB\\";   // schematic libraries
    char sheet_dir[kSetupFolderRoom] = "SCH\\";       // schematic sheets
    // The setup file's keyword of a folder whose value was too long to be
    // one (see kSetupFolderMax), or null; the folder then holds what fitted.
    const char* library_dir_too_long = nullptr;
    const char* output_dir_too_long = nullptr;
};

struct RunPlan {
    RunOptions options;
    RunMode mode = RunMode::kNone;
    PageSetup page_setup{}; // all 0 until a mode option sets it
    SetupFolders folders;
    // LibraryPath, DesignPath and SheetPath: the library read and the design
    // (board run) or sheet (schematic run) written.
    char library_path[kPathRoom] = {};
    char design_path[kPathRoom] = {};
    char sheet_path[kPathRoom] = {};
};
