#pragma once
// The state of the run in progress that the interrupt handlers and the fatal
// exit must reach, shared by the portable part of RunFiles (run_files.cpp)
// and its platform's part (run_files_posix.cpp or run_files_windows.cpp).
// It is the only run state kept outside the run's own objects: a handler has
// no other way to it. The paths are plain arrays, set with the interrupts
// held off; for no other callers. Beside it, the reasons that both
// platforms' parts give alike.

#include <atomic>
#include <climits>
#include <cstddef>
#include <string>

namespace run_state {

// Where the run stands, for an interrupt.
enum Stage : int { kNoRun, kRunning, kCommitting, kFinished };

constexpr size_t kRealPathMax = PATH_MAX + 1;

extern std::atomic<int> stage;
// The temporary file while this run holds its lock (POSIX; on Windows it
// goes with its handle, whichever way the process ends).
extern char temp_real[kRealPathMax];
// The stand-in of the design while it is this run's, and the design's place.
extern char stand_in_real[kRealPathMax];
extern char design_real[kRealPathMax];

// Copies path into one of the arrays; false when it does not fit.
bool Keep(char* dest, const std::string& path);

// Reasons for refusing a file of the run, in both platforms' words.
constexpr char kIsLibrary[] = "it is the library being read";
constexpr char kIsDesign[] = "it is the design under another name";
constexpr char kIsFolder[] = "it is a folder";
constexpr char kIsReadOnly[] = "it is read-only";
constexpr char kHasMoreNames[] =
    "it is one name of a file that has more, which emptying it would damage";
constexpr char kAnotherRun[] = "another run is writing this design";

} // namespace run_state
