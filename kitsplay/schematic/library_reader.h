#pragma once
// Positioning in a library the way the 32-bit signed file offsets of the
// library format allow: a position of 2^31 or more cannot be reached, on
// every platform alike. A position past the end is reachable; reads there
// find the end of the file.
//
// Texts and records mostly follow one another in the order they are read, so
// the reader keeps the position of its stream and reaches a position a short
// way ahead by reading on through the stream's buffer instead of seeking,
// which costs a system call and drops the buffer.

#include <cstddef>
#include <cstdint>
#include <cstdio>

class LibraryReader {
  public:
    // Positions up to this far ahead are read through rather than sought.
    static constexpr uint32_t kSkipLimit = 4096;

    explicit LibraryReader(std::FILE* file) : file_(file) {}

    // False, without moving, when the position cannot be reached.
    bool Seek(uint32_t position);
    // The next byte, or EOF.
    int Get() {
        const int c = std::getc(file_);
        if (c != EOF) ++position_;
        return c;
    }
    // For reads made through file() directly: bytes is how many were asked
    // for. Where the end of the file cut them short the position is lost.
    void Consumed(size_t bytes);
    std::FILE* file() const { return file_; }

  private:
    std::FILE* file_;
    uint32_t position_ = 0;
    bool known_ = false;
};
