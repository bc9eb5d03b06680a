/*
 * Writes known bytes through the stream that WriteBackStream builds on a raw descriptor and reads
 * the file back, then writes to a full device to see the error surface. The first test picks sizes
 * around kWriteBackStep, the second one size below it and one above. None of it is compiled on
 * Windows.
 */
#include "support/write_back_stream.h"

#include <gtest/gtest.h>

#ifndef _WIN32

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "common/run_program.h"

namespace {

// Bytes with every value, in no repeating run of the step's size.
std::string Bytes(size_t count) {
    // The factor 7 is odd, so i * 7 alone runs through all 256 values; i / 251 shifts that run by
    // one after every 251 bytes. Byte 251 is (1757 + 1) % 256 = 222.
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
    return bytes;
}

TEST(WriteBackStream, TheFileHoldsWhatWasWritten) {
    const size_t step = static_cast<size_t>(kWriteBackStep);
    // Pieces that end short of a step, on one and across several; with the
    // stream's own buffer and without.
    struct {
        size_t total;
        size_t piece;
        bool buffered;
    } cases[] = {{0, 1, true},
                 {100, 7, true},
                 {step - 1, 4096, true},
                 {step, 65536, true},
                 {3 * step + 5, 1000, true},
                 {3 * step + 5, step + 3, true},
                 {2 * step + 1, 4093, false},
                 {5 * step, 2 * step, false}};
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string path = folder.File("design.ddf");
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        ASSERT_GE(fd, 0);
        std::FILE* stream = WriteBackStream(fd);
        ASSERT_NE(stream, nullptr);
        // setvbuf has to come before the first write on the stream.
        if (!c.buffered) std::setvbuf(stream, nullptr, _IONBF, 0);
        const std::string bytes = Bytes(c.total);
        for (size_t done = 0; done < c.total; done += c.piece) {
            // The last piece is cut to what is left: 100 by 7 gives fourteen pieces of 7 and one
            // of 2.
            const size_t size = std::min(c.piece, c.total - done);
            ASSERT_EQ(std::fwrite(bytes.data() + done, 1, size, stream), size);
        }
        EXPECT_EQ(std::fflush(stream), 0);
        EXPECT_EQ(std::fclose(stream), 0);
        EXPECT_EQ(folder.Read("design.ddf"), bytes) << c.total << " by " << c.piece;
        // The stream owned the descriptor.
        EXPECT_EQ(fcntl(fd, F_GETFD), -1);
    }
}

TEST(WriteBackStream, AFailedWriteShowsOnTheStream) {
    // Past a step, too, where the writing would be started.
    for (size_t size : {size_t{10}, static_cast<size_t>(kWriteBackStep) + 10}) {
        const int fd = open("/dev/full", O_WRONLY);
        ASSERT_GE(fd, 0);
        std::FILE* stream = WriteBackStream(fd);
        ASSERT_NE(stream, nullptr);
        const std::string bytes(size, 'x');
        errno = 0;
        // Ten bytes may wait in the buffer until fflush, so either call can be the one that fails.
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
                             std::fflush(stream) == 0;
        EXPECT_FALSE(written) << size;
        EXPECT_EQ(errno, ENOSPC) << size;
        EXPECT_TRUE(std::ferror(stream)) << size;
        std::fclose(stream);
    }
}

} // namespace

#endif
