#pragma once
// The editors' folders, read from their setup files in the current folder.

#include "model/run_plan.h"

// Mode 'C' reads QUILN.SET into the schematic library and sheet folders, 'B'
// reads PLEXR.SET into the board library and design folders; the mode's two
// folders then lose their trailing backslashes and are spelled as in paths
// (upper-cased on Windows), and a value longer than kSetupFolderMax leaves
// its keyword in the folder's flag. Any other mode does nothing.
void ReadSetupDirectories(char mode, SetupFolders& folders);
