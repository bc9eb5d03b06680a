#pragma once
// Reading the command line into a run plan.

#include <cstdint>

#include "model/run_plan.h"

// Reads every argument (without the program name), upper-cased: options by
// their second character, the first other argument as the library (kept
// upper-cased and as spelled in paths, see PathSpelling). The mode
// options set the plan's flags and page constants, the last one winning; the
// run itself is the one the first argument names, "/B" or "/C" in either
// case, and none when the first argument is anything else. On POSIX an
// absolute path that starts at an existing root folder is no option (see
// StartsAtRootFolder). Unknown option letters are reported and skipped. The
// folders and paths are left for the run's mode to build.
RunPlan ReadArguments(int count, const char* const* args);

// What the command line asks for besides a run: "--help" or "-h", or
// "--version", anywhere among the arguments (without the program name),
// spelled so; the first one given counts.
enum class Request { kRun, kHelp, kVersion };
Request AskedFor(int count, const char* const* args);

// The number of a "/X:" or "/Y:" argument, from its fourth character on.
int32_t SizeArgument(const char* arg);
