#pragma once
// Interrupts from outside (Ctrl-C, a terminal hang-up, a request to end):
// a run in progress removes its temporary files, says so and ends with
// status 1; an earlier design keeps its bytes.
//
// On POSIX they are the signals of the terminal, a request to end, the
// alarm, the user's own two and the CPU time limit; SIGPIPE and SIGXFSZ are
// ignored instead, so that the write they stand for fails. On Windows they
// are the console's control events.

#include <cstdint>

// Installs the handling.
void CatchInterrupts();

// Holds the interrupts off while the run's files change hands; one that
// comes meanwhile is taken once the hold ends. On Windows, where a control
// event runs on a thread of its own and the run's stage tells it what it may
// do, nothing is held.
class InterruptsHeld {
  public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

  private:
    uint32_t held_before_ = 0; // the interrupts held already, one bit each
};

// For the platform's handler: removes the run's files and says
// "Interrupted."; false, with nothing done, once the run has begun to put
// its design in place and only has to end.
bool InterruptRun();
