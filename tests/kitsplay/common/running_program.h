#pragma once
// The real kitsplay started in the background (POSIX only), for faults that
// strike in the middle of a run: its output is read as it comes, it can be
// sent signals, and resource limits apply to it alone.

#ifndef _WIN32

#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

#include "common/run_program.h"

struct ProgramLimit {
    int resource; // RLIMIT_FSIZE, RLIMIT_AS, ...
    rlim_t value;
};

class RunningKitsplay {
  public:
    RunningKitsplay(const std::string& folder, const std::vector<std::string>& args,
                    const std::vector<ProgramLimit>& limits = {});
    ~RunningKitsplay(); // waits for the program, killing it if it still runs
    RunningKitsplay(const RunningKitsplay&) = delete;
    RunningKitsplay& operator=(const RunningKitsplay&) = delete;

    // Reads the output until it holds text; false when the output ended first.
    bool ReadUntil(const std::string& text);
    // Closes this end of the output pipe: the program's next message fails.
    void CloseOutput();
    void Signal(int signal);
    // Reads the rest of the output and waits for the end: the exit status, or
    // 128 + the signal that ended the program.
    ProgramResult Wait();

  private:
    bool ReadMore(); // false at the end of the output

    pid_t child_ = -1;
    int output_ = -1;
    ProgramResult result_;
};

#endif
