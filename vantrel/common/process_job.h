#pragma once
// A group of programs that the shell can end together: a program started in
// the job and every program that one starts (a batch file's system shell and
// the programs it runs).

#include <windows.h>

#include <cstdint>

class ProcessJob {
  public:
    ProcessJob() = default;
    ~ProcessJob();
    ProcessJob(const ProcessJob&) = delete;
    ProcessJob& operator=(const ProcessJob&) = delete;

    // Makes a new, empty job, letting go of the one before (whose programs
    // run on). nullptr when the system cannot make one.
    HANDLE Renew();
    HANDLE Get() const { return job_; }

    // Whether a program of the job still runs.
    bool IsRunning() const;
    // Ends every program of the job and waits at most `limit` milliseconds
    // for them to be gone; true when none runs any more.
    bool End(uint32_t limit);

  private:
    HANDLE job_ = nullptr;
};
