#pragma once
// The checked allocator. Blocks are zero-filled and carry their size in front
// of the memory handed out. A size of 0 is a caller's error, reported as an
// assertion; the block is then still given.

#include <cstddef>

// Null when no memory is left.
void* MemGive(size_t size);
// Ends the program through FatalExit(-258) when no memory is left.
void* MemGiveOrExit(size_t size);
// Takes back a block of either form; null is ignored.
void MemTake(void* block);

// The end of the program when memory runs out: FatalExit(-258).
[[noreturn]] void MemoryExhausted();
