#include "support/file_copy.h"

CopyResult CopyContent(std::FILE* from, std::FILE* to) {
    // As large as the run's stream buffers: reads and writes of that size go
    // between the file and this buffer directly, without a copy in between.
    char buffer[1 << 16];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), from)) > 0) {
        if (std::fwrite(buffer, 1, got, to) != got) return CopyResult::kWriteFailed;
    }
    return std::ferror(from) ? CopyResult::kReadFailed : CopyResult::kCopied;
}
