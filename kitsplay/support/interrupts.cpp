#include "support/interrupts.h"

#include "support/console.h"
#include "support/run_files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr char kInterrupted[] = "\r\nInterrupted.\r\n";

// True when the program is to end now.
bool Interrupt() {
    if (!DiscardRunFilesOnInterrupt()) return false;
    WriteStandardOutput(kInterrupted, sizeof(kInterrupted) - 1);
    return true;
}

#ifdef _WIN32
// Runs on a thread of its own: the main thread is ended with the process, at
// whatever point it stands, without running the library's exit code.
BOOL WINAPI OnControlEvent(DWORD) {
    if (Interrupt()) TerminateProcess(GetCurrentProcess(), 1);
    return TRUE;
}
#else
extern "C" void OnInterruptSignal(int) {
    if (Interrupt()) _exit(1);
}
#endif

} // namespace

#ifdef _WIN32
void CatchInterrupts() {
    SetConsoleCtrlHandler(OnControlEvent, TRUE);
}
#else
void CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = OnInterruptSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kInterruptSignals)
        sigaddset(&action.sa_mask, signal);
    // An interrupt that comes once the design is in place is ignored, and the
    // write it broke into goes on.
    action.sa_flags = SA_RESTART;
    for (int signal : kInterruptSignals)
        sigaction(signal, &action, nullptr);
}
#endif
