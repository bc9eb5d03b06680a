#pragma once
// Reading a library the way the 32-bit signed file offsets of the library
// formats allow: a position of 2^31 or more cannot be reached, on every
// platform alike. A position past the end is reachable; reads there find the
// end of the file.
//
// Texts and records mostly follow one another in the order they are read, and
// the rest lie close by, so the reader keeps a block of the file of its own
// and moves within it, back or ahead, without asking the system; only a
// position outside the block costs a seek and a read.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

class LibraryReader {
  public:
    // Bytes read from the file at a time.
    static constexpr size_t kBlockSize = 1 << 16;

    // The reader owns the stream's position: the stream is read through the
    // reader alone once it has been handed over.
    explicit LibraryReader(std::FILE* file) : file_(file) {}

    // Whether a read may start at position.
    static bool Reachable(uint32_t position) { return position <= INT32_MAX; }
    // False, without moving, when the position cannot be reached. A place
    // inside the block costs no call: texts are mostly sought there.
    bool Seek(uint32_t position) {
        if (placed_ && position >= block_start_ && position - block_start_ <= end_) {
            next_ = position - block_start_;
            return true;
        }
        return SeekOutside(position);
    }
    // True when every further read finds the end of the file.
    bool AtEnd() { return next_ == end_ && !Fill(); }
    // The next byte, or EOF.
    int Get() {
        if (next_ == end_ && !Fill()) return EOF;
        return buffer_[next_++];
    }
    // The bytes of the block from the current position on, the next block
    // read when this one is used up; none at the end of the file. Skip moves
    // past count of them.
    size_t Ahead(const unsigned char*& bytes) {
        if (next_ == end_ && !Fill()) return 0;
        bytes = buffer_.get() + next_;
        return end_ - next_;
    }
    void Skip(size_t count) { next_ += count; }
    // A line the way fgets reads it into a buffer of max + 1 bytes (max at
    // most kBlockSize): bytes up to and including a line feed, at most max
    // of them, in one piece of the block; empty at the end of the file. The
    // view holds until the next read or seek.
    std::string_view NextPiece(size_t max);
    std::FILE* file() const { return file_; }
    // The file position of the next byte; once the reader has been placed by
    // Seek, as every reader of parts is.
    uint32_t Position() const { return block_start_ + static_cast<uint32_t>(next_); }

  private:
    bool SeekOutside(uint32_t position);
    void Allocate();
    bool Fill(); // the next block; false at the end of the file
    // Moves the rest of the block to its start and reads behind it, so that
    // the next max bytes, or as many as the file has, lie in one piece.
    void Gather(size_t max);

    std::FILE* file_;
    // Taken when first read into, and left as it comes: only bytes read
    // into it are looked at, so memory is touched only as far as a read
    // goes.
    std::unique_ptr<unsigned char[]> buffer_;
    uint32_t block_start_ = 0; // file position of buffer_[0]
    size_t next_ = 0, end_ = 0;
    bool placed_ = false; // the stream stands at block_start_ + end_
    // The file ends with the block: reads there find the end again without
    // asking the system, which a record with counts far beyond the file's
    // end would otherwise do for every missing word.
    bool at_end_ = false;
};
