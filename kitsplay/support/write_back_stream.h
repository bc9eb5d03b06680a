#pragma once
// The design's stream on POSIX. A design is put in place by a rename over the
// earlier one, and there the system waits until the new design's bytes are
// on their way to the disk; left to that moment, megabytes of it make the
// run wait. This stream has the system start writing each part of the file
// as soon as it is given, so that the writing goes on while the run is still
// at work and little is left for the rename. What the file holds, and how a
// failed write shows, are those of a plain stream.

#include <cstdint>
#include <cstdio>

// Bytes given to the file that are sent on their way at once.
constexpr uint64_t kWriteBackStep = uint64_t{512} << 10;

// A stream that writes to fd, which it owns from then on, also when it
// fails; null only for want of memory.
std::FILE* WriteBackStream(int fd);
