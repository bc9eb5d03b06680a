#pragma once
// The whole run of the program: banner, options, checks, one board or
// schematic decompile. Returns the exit status.

int RunDecompiler(int argc, const char* const* argv);
