#pragma once
// The schematic run called directly, the way the front end calls it once the
// paths are built: the library is LIB.lib (or library_name) in a fresh folder
// and the sheet LIB.sch beside it.

#include <cstdint>
#include <string>

#include "common/run_program.h"

struct SheetRun {
    int status;
    std::string console;
    std::string sheet; // empty when no sheet was written
    bool sheet_exists;
    bool temp_exists;
    std::string temp;
};

class SheetRunner {
  public:
    // Without place the front end passes the fixed page 5800 by 4100.
    SheetRun Run(const std::string& library_bytes, bool place, int32_t half_width = 2900,
                 int32_t half_height = 2050);
    SheetRun RunWithoutLibrary();
    // The run with whatever the folder holds.
    SheetRun RunInFolder(bool place, int32_t half_width, int32_t half_height);
    const TempFolder& folder() const { return folder_; }
    std::string LibraryPathText() const { return folder_.File(library_name); }
    std::string SheetPathText() const { return folder_.File(sheet_name); }
    std::string TempPathText() const { return folder_.File(temp_name); }

    std::string library_name = "LIB.lib"; // relative to the folder
    std::string sheet_name = "LIB.sch";
    std::string temp_name = "LIB.S$$";

  private:
    TempFolder folder_;
};
