#include "schematic/library_reader.h"

bool LibraryReader::Seek(uint32_t position) {
    if (position > INT32_MAX) return false;
    if (known_ && position >= position_ && position - position_ <= kSkipLimit) {
        char skipped[kSkipLimit];
        const size_t gap = position - position_;
        // Short of the end of the file the stream ends up where the seek
        // would have put it; at the end, every read finds the end either way.
        position_ += static_cast<uint32_t>(std::fread(skipped, 1, gap, file_));
        return true;
    }
    known_ = std::fseek(file_, static_cast<long>(position), SEEK_SET) == 0;
    position_ = position;
    return known_;
}

void LibraryReader::Consumed(size_t bytes) {
    if (std::feof(file_))
        known_ = false;
    else
        position_ += static_cast<uint32_t>(bytes);
}
