#pragma once
// A program the shell starts: the process handle is owned here and closed
// when the object goes, which leaves the program running on by itself.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

class ChildProcess {
  public:
    enum class WaitResult { Ended, TimedOut, Failed };

    ChildProcess() = default;
    ~ChildProcess() { Close(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Creates the process from commandLine alone (its first word, or a first
    // part in double quotes, names the program, looked up the system's usual
    // way), with folder as its current folder (empty: the shell's own), no
    // inherited handles, the shell's environment and its first window shown
    // as showState (SW_...). With a job (see ProcessJob) the program and
    // every program it starts belong to that job from their first
    // instruction on. ERROR_SUCCESS, or the system's error code; an empty
    // command line gives ERROR_INVALID_PARAMETER, one longer than the system
    // takes (which it would cut) ERROR_FILENAME_EXCED_RANGE.
    uint32_t Start(const std::string& commandLine, const std::string& folder = std::string(),
                   int showState = SW_SHOWNORMAL, HANDLE job = nullptr);
    bool IsStarted() const { return process_ != nullptr; }

    // Waits until the program has ended, or at most limit milliseconds. The
    // shell's windows go on repainting meanwhile; no other message of the
    // shell's thread is handled, so neither input nor the timer acts.
    WaitResult Wait(std::optional<uint32_t> limit = std::nullopt);

    // The exit status of a program that has ended; nothing while it runs or
    // when the system cannot tell.
    std::optional<uint32_t> ExitStatus() const;

    // Lets go of the process; it runs on by itself.
    void Close();

  private:
    HANDLE process_ = nullptr;
};
