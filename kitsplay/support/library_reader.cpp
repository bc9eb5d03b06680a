#include "support/library_reader.h"

#include <algorithm>
#include <cstring>

bool LibraryReader::SeekOutside(uint32_t position) {
    if (!Reachable(position)) return false;
    if (std::fseek(file_, static_cast<long>(position), SEEK_SET) != 0) return false;
    placed_ = true;
    at_end_ = false;
    block_start_ = position;
    next_ = end_ = 0;
    return true;
}

void LibraryReader::Allocate() {
    if (!buffer_) buffer_.reset(new unsigned char[kBlockSize]);
}

bool LibraryReader::Fill() {
    // Before the first seek the stream's own position is unknown: reading
    // starts at the beginning, as a fresh stream does.
    if (!placed_ && !Seek(0)) return false;
    if (at_end_) return false;
    Allocate();
    const size_t read = std::fread(buffer_.get(), 1, kBlockSize, file_);
    if (read == 0) {
        // The last block stays: the texts of a record near the end of the
        // file are read again and again, each time up to the end.
        at_end_ = true;
        return false;
    }
    block_start_ += static_cast<uint32_t>(end_);
    next_ = 0;
    end_ = read;
    return true;
}

void LibraryReader::Gather(size_t max) {
    if ((!placed_ && !Seek(0)) || at_end_) return;
    Allocate();
    std::memmove(buffer_.get(), buffer_.get() + next_, end_ - next_);
    block_start_ += static_cast<uint32_t>(next_);
    end_ -= next_;
    next_ = 0;
    while (end_ < max) {
        const size_t read = std::fread(buffer_.get() + end_, 1, kBlockSize - end_, file_);
        if (read == 0) {
            at_end_ = true;
            break;
        }
        end_ += read;
    }
}

std::string_view LibraryReader::NextPiece(size_t max) {
    // Only a piece that the block's end cuts short needs the bytes behind it.
    const size_t rest = end_ - next_;
    if (rest < max && (rest == 0 || !std::memchr(buffer_.get() + next_, '\n', rest))) Gather(max);
    if (next_ == end_) return {};
    const size_t room = std::min(max, end_ - next_);
    const unsigned char* from = buffer_.get() + next_;
    const void* line_feed = std::memchr(from, '\n', room);
    const size_t take =
        line_feed ? static_cast<size_t>(static_cast<const unsigned char*>(line_feed) - from) + 1
                  : room;
    next_ += take;
    return {reinterpret_cast<const char*>(from), take};
}
