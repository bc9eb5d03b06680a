/*
 * Checks CopyBytes, which copies a given number of bytes from the current position of one open
 * stream to another and tells a failed read from a failed write. A table covers offsets and
 * counts, and the other tests provoke failures with a source that is too short, a device that
 * takes nothing and a folder opened as a file.
 */
#include "support/file_copy.h"

#include <gtest/gtest.h>

#include <string>

#include "common/run_program.h"
#include "support/open_file.h"

namespace {

TEST(CopyBytes, CopiesTheCountFromTheCurrentPosition) {
    // Larger than one buffer, and with every byte value.
    std::string bytes;
    // 7 and 256 share no factor, so i * 7 % 256 takes all 256 values before it repeats.
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7 % 256);
    // 70000 + 130000 ends exactly at the source's end, 70000 + 65536 stops inside it, and the last
    // case starts at the end and copies nothing.
    struct {
        long start;
        uint64_t count;
    } cases[] = {{0, 200000}, {70000, 130000}, {70000, 65536}, {3, 1}, {200000, 0}};
    for (const auto& c : cases) {
        TempFolder folder;
        folder.Write("from.bin", bytes);
        folder.Write("to.bin", "head:");
        OpenFile from, to;
        ASSERT_TRUE(from.Open(folder.File("from.bin").c_str(), "rb"));
        // Append mode keeps "head:", which shows that the copy is added behind what the output
        // already holds.
        ASSERT_TRUE(to.Open(folder.File("to.bin").c_str(), "ab"));
        ASSERT_EQ(std::fseek(from.get(), c.start, SEEK_SET), 0);
        EXPECT_EQ(CopyBytes(from.get(), to.get(), c.count), CopyResult::kCopied) << c.start;
        EXPECT_TRUE(to.Close());
        EXPECT_EQ(folder.Read("to.bin"), "head:" + bytes.substr(c.start, c.count)) << c.start;
    }
}

TEST(CopyBytes, FailsWhenTheSourceEndsFirst) {
    TempFolder folder;
    folder.Write("from.bin", "abc");
    folder.Write("to.bin", "");
    OpenFile from, to;
    ASSERT_TRUE(from.Open(folder.File("from.bin").c_str(), "rb"));
    ASSERT_TRUE(to.Open(folder.File("to.bin").c_str(), "wb"));
    // One byte more is asked for than the three the source has.
    EXPECT_EQ(CopyBytes(from.get(), to.get(), 4), CopyResult::kReadFailed);
}

#ifndef _WIN32
TEST(CopyBytes, FailsWhenTheBytesCannotBeWritten) {
    TempFolder folder;
    folder.Write("from.bin", std::string(100000, 'x'));
    OpenFile from, to;
    ASSERT_TRUE(from.Open(folder.File("from.bin").c_str(), "rb"));
    ASSERT_TRUE(to.Open("/dev/full", "wb"));
    // The failure must be reported by CopyBytes itself and not only when the output is closed.
    EXPECT_EQ(CopyBytes(from.get(), to.get(), 100000), CopyResult::kWriteFailed);
}

TEST(CopyBytes, FailsWhenTheSourceCannotBeRead) {
    // A folder opens for reading here, but every read of it fails.
    TempFolder folder;
    folder.Write("to.bin", "");
    std::FILE* from = std::fopen(folder.path().c_str(), "rb");
    ASSERT_NE(from, nullptr);
    OpenFile to;
    ASSERT_TRUE(to.Open(folder.File("to.bin").c_str(), "wb"));
    EXPECT_EQ(CopyBytes(from, to.get(), 10), CopyResult::kReadFailed);
    std::fclose(from);
}
#endif

} // namespace
