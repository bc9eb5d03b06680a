/*
 * Takes kMessageMax as it is, with no room added for a path.
 */
#include "support/format.h"
#include "support/message.h"

const size_t kConsoleMessageMax = kMessageMax;
