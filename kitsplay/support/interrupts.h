#pragma once
// Interrupts from outside (Ctrl-C, a terminal hang-up, a request to end):
// a run in progress removes its temporary files, says so and ends with
// status 1; an earlier design keeps its bytes.

#ifndef _WIN32
#include <csignal>

// The signals that interrupt a run: those of the terminal, a request to end,
// the alarm, the user's own two and the CPU time limit. SIGPIPE and SIGXFSZ
// are ignored instead, so that the write they stand for fails.
constexpr int kInterruptSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,
                                     SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU};
#endif

// Installs the handling: the signals above on POSIX, console control events
// on Windows.
void CatchInterrupts();
