#include <cstdlib>

#include "support/fatal.h"

void FatalExit(int) { std::_Exit(255); }
