#include <cstdlib>

#include "support/fatal.h"
#include "support/run_files.h"

// Nothing is flushed or reported: the console itself may be what failed. The
// run's temporary files go; an earlier design stays as it was.
void FatalExit(int) {
    DiscardRunFiles();
    std::_Exit(255);
}
