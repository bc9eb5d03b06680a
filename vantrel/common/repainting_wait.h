#pragma once
// Waiting on the shell's thread while its windows go on repainting.

#include <windows.h>

#include <cstdint>
#include <optional>

enum class RepaintingWait { Signalled, TimedOut, Failed };

// Waits until handle is signalled (with no handle, until the time is up) or
// limit milliseconds have passed (no limit: for as long as it takes).
// Meanwhile only paint messages are handled, so no input and no timer
// message of the shell acts.
RepaintingWait WaitRepainting(HANDLE handle, std::optional<uint32_t> limit);
