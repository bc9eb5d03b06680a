/*
 * Joins message and status, so that a caller can return the call itself.
 */
#include "support/run_failure.h"

#include "support/message.h"

int FailWith(const char* format, const char* path) {
    PrintMessage(format, path);
    return 1;
}
