/*
 * Lets the run's files decide first: the notice is written only when they were discarded.
 */
#include "support/interrupts.h"

#include "support/console.h"
#include "support/run_files.h"

bool InterruptRun() {
    static const char kInterrupted[] = "\r\nInterrupted.\r\n";
    if (!DiscardRunFilesOnInterrupt()) return false;
    WriteStandardOutput(kInterrupted, sizeof(kInterrupted) - 1);
    return true;
}
