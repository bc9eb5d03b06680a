#pragma once
// Interrupts from outside (Ctrl-C, a terminal hang-up, a request to end):
// a run in progress removes its temporary files, says so and ends with
// status 1; an earlier design keeps its bytes.

#ifndef _WIN32
#include <csignal>

// The signals that interrupt a run.
constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};
#endif

// Installs the handling: the signals above on POSIX, console control events
// on Windows.
void CatchInterrupts();
