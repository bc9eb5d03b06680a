#include <cstdlib>

#include "support/fatal.h"

// Nothing is flushed or reported: the console itself may be what failed.
void FatalExit(int) {
    std::_Exit(255);
}
