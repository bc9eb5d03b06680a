#include "support/interrupts.h"

#include <csignal>
#include <unistd.h>

namespace {

constexpr int kInterruptSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,
                                     SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU};

sigset_t InterruptSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kInterruptSignals)
        sigaddset(&set, signal);
    return set;
}

extern "C" void OnInterruptSignal(int) {
    if (InterruptRun()) _exit(1);
}

} // namespace

void CatchInterrupts() {
    // A reader that went away, or a file grown to the size limit, makes the
    // write fail, which the run reports, instead of a signal killing it.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction action {};
    action.sa_handler = OnInterruptSignal;
    action.sa_mask = InterruptSet();
    // An interrupt that comes once the design is in place is ignored, and the
    // write it broke into goes on.
    action.sa_flags = SA_RESTART;
    for (int signal : kInterruptSignals)
        sigaction(signal, &action, nullptr);
}

InterruptsHeld::InterruptsHeld() {
    const sigset_t held = InterruptSet();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &held, &before);
    for (size_t i = 0; i < sizeof(kInterruptSignals) / sizeof(kInterruptSignals[0]); ++i)
        if (sigismember(&before, kInterruptSignals[i]) == 1) held_before_ |= uint32_t{1} << i;
}

InterruptsHeld::~InterruptsHeld() {
    // Only those that were not held before are let go again.
    sigset_t release;
    sigemptyset(&release);
    for (size_t i = 0; i < sizeof(kInterruptSignals) / sizeof(kInterruptSignals[0]); ++i)
        if ((held_before_ & (uint32_t{1} << i)) == 0) sigaddset(&release, kInterruptSignals[i]);
    sigprocmask(SIG_UNBLOCK, &release, nullptr);
}
