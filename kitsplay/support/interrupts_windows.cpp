#include "support/interrupts.h"

#include <windows.h>

namespace {

// Runs on a thread of its own: the main thread is ended with the process, at
// whatever point it stands, without running the library's exit code.
BOOL WINAPI OnControlEvent(DWORD) {
    if (InterruptRun()) TerminateProcess(GetCurrentProcess(), 1);
    return TRUE;
}

} // namespace

void CatchInterrupts() {
    SetConsoleCtrlHandler(OnControlEvent, TRUE);
}

InterruptsHeld::InterruptsHeld() {}

InterruptsHeld::~InterruptsHeld() {}
