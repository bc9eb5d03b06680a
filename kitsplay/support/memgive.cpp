/*
 * Puts a size header in front of each calloc block and hands out the address behind it. MemTake
 * steps back over that header, so it must get exactly the pointer that was handed out.
 */
#include "support/memgive.h"

#include <cstdlib>

#include "support/assertion.h"
#include "support/fatal.h"

namespace {

// The header keeps the size and the alignment of the memory behind it.
union BlockHeader {
    size_t size;
    std::max_align_t align;
};

void* Allocate(size_t size) {
    // Without this check a size near the maximum would wrap in the sum below and yield a block far
    // too small.
    if (size > static_cast<size_t>(-1) - sizeof(BlockHeader)) return nullptr;
    auto* header = static_cast<BlockHeader*>(std::calloc(1, sizeof(BlockHeader) + size));
    if (!header) return nullptr;
    header->size = size;
    return header + 1;
}

} // namespace

void* MemGive(size_t size) {
    if (size == 0) ReportAssertion("siz != 0", "memgive", 217);
    return Allocate(size);
}

void* MemGiveOrExit(size_t size) {
    if (size == 0) ReportAssertion("siz != 0", "memgive", 280);
    void* block = Allocate(size);
    if (!block) MemoryExhausted();
    return block;
}

void MemTake(void* block) {
    if (block) std::free(static_cast<BlockHeader*>(block) - 1);
}

void MemoryExhausted() {
    FatalExit(-258);
}
