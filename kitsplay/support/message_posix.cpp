/*
 * Adds room for a path to the message limit; the strict comparison leaves a byte for the NUL.
 */
#include <climits>

#include "support/format.h"
#include "support/message.h"

const size_t kConsoleMessageMax = kMessageMax + PATH_MAX;
static_assert(kMessageMax + PATH_MAX < kConsoleMessageRoom, "the buffer holds a message");
