#pragma once
// Pausing the shell's thread while its windows go on repainting.

#include <cstdint>

// Returns after `milliseconds`; meanwhile only paint messages are handled,
// so no input and no timer message of the shell acts.
void PauseRepainting(uint32_t milliseconds);
