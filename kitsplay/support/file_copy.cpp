#include "support/file_copy.h"

#include <algorithm>

CopyResult CopyBytes(std::FILE* from, std::FILE* to, uint64_t count) {
    // As large as the run's stream buffers: reads and writes of that size go
    // between the file and this buffer directly, without a copy in between.
    char buffer[1 << 16];
    while (count > 0) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(sizeof buffer, count));
        const size_t got = std::fread(buffer, 1, want, from);
        if (got == 0) return CopyResult::kReadFailed;
        if (std::fwrite(buffer, 1, got, to) != got) return CopyResult::kWriteFailed;
        count -= got;
    }
    return CopyResult::kCopied;
}
