#pragma once
// The editors' folders, read from their setup files in the current folder.

#include "model/run_plan.h"

// Mode 'C' reads QUILN.SET into the schematic library and sheet folders, 'B'
// reads PLEXR.SET into the board library and design folders; the mode's two
// folders are then upper-cased and lose their trailing backslashes. Any other
// mode does nothing.
void ReadSetupDirectories(char mode, SetupFolders& folders);
