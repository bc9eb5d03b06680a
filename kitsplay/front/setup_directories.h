#pragma once
// The editors' folders, read from their setup files in the current folder.

#include "front/run_options.h"

extern char SchLibDir[kPathMax + 1];   // schematic libraries, "QLLIB\" at first
extern char SheetDir[kPathMax + 1];    // schematic sheets, "SCH\"
extern char BoardLibDir[kPathMax + 1]; // board libraries, "PXLIB\"
extern char DesignDir[kPathMax + 1];   // board designs, "PCBS\"

// Mode 'C' reads QUILN.SET into SchLibDir and SheetDir, 'B' reads PLEXR.SET
// into BoardLibDir and DesignDir; the run's two folders are then upper-cased
// and lose their trailing backslashes. Any other mode does nothing.
void ReadSetupDirectories(char mode);
