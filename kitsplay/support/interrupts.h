#pragma once
// Interrupts from outside (Ctrl-C, a terminal hang-up, a request to end):
// a run in progress removes its temporary files, says so and ends with
// status 1; an earlier design keeps its bytes.

#ifndef _WIN32
#include <csignal>

// The signals that interrupt a run: every one that would end the program
// from outside, but for SIGPIPE and SIGXFSZ, which are ignored so that the
// write they stand for fails instead.
constexpr int kInterruptSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGALRM,
                                     SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF};
#endif

// Installs the handling: the signals above on POSIX, console control events
// on Windows.
void CatchInterrupts();
