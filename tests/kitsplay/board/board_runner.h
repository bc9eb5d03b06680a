#pragma once
// The board run called directly, as the front end calls it once the paths
// are built: the library is LIB.LIB (or library_name) in a fresh folder, the
// design LIB.ddf and the temporary shape file LIB.D$$ beside it.

#include <cstdint>
#include <string>

#include "common/run_program.h"

struct BoardRun {
    int status = -1;
    std::string console;
    std::string design; // empty when none was written
    bool temp_left = false;
    std::string library_path, design_path; // as the run was given them
};

class BoardRunner {
  public:
    // Without place the front end passes the halves of 5800 by 4100.
    BoardRun Run(const std::string& library_bytes, bool place, int32_t half_width = 2900,
                 int32_t half_height = 2050);
    // The run with whatever the folder holds.
    BoardRun RunInFolder(bool place, int32_t half_width, int32_t half_height);
    const TempFolder& folder() const { return folder_; }

    std::string library_name = "LIB.LIB"; // relative to the folder

  private:
    TempFolder folder_;
};
