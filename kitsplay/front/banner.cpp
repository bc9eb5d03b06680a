/*
 * Prints the title lines and the option summary through PrintMessage. Line breaks mostly lead the
 * text, so each function's last message also ends with one to close its block.
 */
#include "front/banner.h"

#include "support/message.h"

void PrintBanner() {
    PrintMessage("\r\nTessaron Library decompiler v%d.%d", kVersionMajor, kVersionMinor);
    PrintMessage("\r\nCopyright (c) 1999 Tessaron Technology BV\r\n");
}

void PrintUsage() {
    PrintMessage("\r\nKITSPLAY <options> <library-file>\r\n");
    PrintMessage("\r\noptions:  /B          Plexor library decompile");
    PrintMessage("\r\n          /C          Quillon library decompile");
    PrintMessage("\r\n          /X:<x-size> x-size");
    PrintMessage("\r\n          /Y:<y-size> y-size");
    PrintMessage("\r\n          /P          Place components/symbols\r\n");
}
