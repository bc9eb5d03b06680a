/*
 * Checks that CopyContent adds the rest of one open file to another, and that it reports a failed
 * read and a failed write as different results. The failure cases rely on a folder and a device
 * that behave this way outside Windows.
 */
#include "support/file_copy.h"

#include <gtest/gtest.h>

#include <string>

#include "common/run_program.h"
#include "support/open_file.h"

namespace {

TEST(CopyContent, CopiesFromTheCurrentPositionToTheEnd) {
    // Larger than one buffer, and with every byte value.
    std::string bytes;
    // 7 and 256 share no factor, so the bytes run through all 256 values before repeating.
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7 % 256);
    // Starting at 70000 leaves 130000 bytes. Starting at 200000, the very end, copies nothing and
    // still counts as success.
    struct {
        long start;
        std::string expected;
    } cases[] = {{0, bytes}, {70000, bytes.substr(70000)}, {200000, ""}};
    for (const auto& c : cases) {
        TempFolder folder;
        folder.Write("from.bin", bytes);
        folder.Write("to.bin", "head:");
        OpenFile from, to;
        ASSERT_TRUE(from.Open(folder.File("from.bin").c_str(), "rb"));
        ASSERT_TRUE(to.Open(folder.File("to.bin").c_str(), "ab"));
        ASSERT_EQ(std::fseek(from.get(), c.start, SEEK_SET), 0);
        EXPECT_EQ(CopyContent(from.get(), to.get()), CopyResult::kCopied) << c.start;
        // Closing flushes what is still buffered, so it has to come before the file is read back.
        EXPECT_TRUE(to.Close());
        EXPECT_EQ(folder.Read("to.bin"), "head:" + c.expected) << c.start;
    }
}

#ifndef _WIN32
TEST(CopyContent, FailsWhenTheBytesCannotBeWritten) {
    TempFolder folder;
    folder.Write("from.bin", std::string(100000, 'x'));
    OpenFile from, to;
    ASSERT_TRUE(from.Open(folder.File("from.bin").c_str(), "rb"));
    // This device opens normally but refuses written data as a full disk would, so the failure
    // comes from the copy and not from Open.
    ASSERT_TRUE(to.Open("/dev/full", "wb"));
    EXPECT_EQ(CopyContent(from.get(), to.get()), CopyResult::kWriteFailed);
}

TEST(CopyContent, FailsWhenTheSourceCannotBeRead) {
    // A folder opens for reading here, but every read of it fails.
    TempFolder folder;
    folder.Write("to.bin", "");
    std::FILE* from = std::fopen(folder.path().c_str(), "rb");
    ASSERT_NE(from, nullptr);
    OpenFile to;
    ASSERT_TRUE(to.Open(folder.File("to.bin").c_str(), "wb"));
    EXPECT_EQ(CopyContent(from, to.get()), CopyResult::kReadFailed);
    std::fclose(from);
}
#endif

} // namespace
