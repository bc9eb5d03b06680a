#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/run_program.h"
#include "support/binread.h"

namespace {

// A file holding bytes, opened for binary reading.
class BytesFile {
  public:
    explicit BytesFile(const std::string& bytes) {
        folder_.Write("data.bin", bytes);
        file_ = std::fopen(folder_.File("data.bin").c_str(), "rb");
    }
    ~BytesFile() {
        if (file_) std::fclose(file_);
    }
    std::FILE* get() const { return file_; }

  private:
    TempFolder folder_;
    std::FILE* file_ = nullptr;
};

TEST(BinRead, LittleEndianValuesAndAllOnesPastTheEnd) {
    BytesFile file(std::string("\x34\x12\xfe\xff\x78\x56\x34\x12\x01\x02", 10));
    EXPECT_EQ(ReadWordLE(file.get()), 0x1234);
    EXPECT_EQ(ReadWordLE(file.get()), -2);
    EXPECT_EQ(ReadLongLE(file.get()), 0x12345678u);
    EXPECT_EQ(ReadByte(file.get()), 1);
    // One byte left: the word is cut by the end and reads as all ones.
    EXPECT_EQ(ReadWordLE(file.get()), -1);
    EXPECT_EQ(ReadByte(file.get()), 255);
    EXPECT_EQ(ReadLongLE(file.get()), 0xFFFFFFFFu);
}

TEST(BinRead, LongWithOnlyItsLowWordPresent) {
    BytesFile file(std::string("\x05\x00", 2));
    EXPECT_EQ(ReadLongLE(file.get()), 5u + 65536u * 65535u);
}

} // namespace
