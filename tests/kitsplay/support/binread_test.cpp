#include <gtest/gtest.h>

#include <string>

#include "common/bytes_file.h"
#include "support/binread.h"

namespace {

TEST(BinRead, LittleEndianValuesAndAllOnesPastTheEnd) {
    BytesFile file(std::string("\x34\x12\xfe\xff\x78\x56\x34\x12\x01\x02", 10));
    LibraryReader reader(file.get());
    EXPECT_EQ(ReadWordLE(reader), 0x1234);
    EXPECT_EQ(ReadWordLE(reader), -2);
    EXPECT_EQ(ReadLongLE(reader), 0x12345678u);
    EXPECT_EQ(ReadByte(reader), 1);
    // One byte left: the word is cut by the end and reads as all ones.
    EXPECT_EQ(ReadWordLE(reader), -1);
    EXPECT_EQ(ReadByte(reader), 255);
    EXPECT_EQ(ReadLongLE(reader), 0xFFFFFFFFu);
}

TEST(BinRead, LongWithOnlyItsLowWordPresent) {
    BytesFile file(std::string("\x05\x00", 2));
    LibraryReader reader(file.get());
    EXPECT_EQ(ReadLongLE(reader), 5u + 65536u * 65535u);
}

TEST(BinRead, MagicIsReadLikeALineOfItsLength) {
    struct {
        std::string bytes;
        const char* magic;
        bool matches;
    } cases[] = {
        {"Tessaron LIB", "Tessaron LIB", true},
        {"Tessaron LIB and more", "Tessaron LIB", true},
        {"Tessaron LIB\nnext line", "Tessaron LIB", true},
        {"Tessaron-LIB", "Tessaron-LIB", true},
        {"Tessaron-LIB", "Tessaron LIB", false},
        {"tessaron lib", "Tessaron LIB", false},
        {"Tessaron LI", "Tessaron LIB", false},   // cut by the end
        {"Tessaron\nLIB", "Tessaron LIB", false}, // cut by a line feed
        {"Tessaron LI\n", "Tessaron LI\n", true}, // a line feed may end it
        {"", "Tessaron LIB", false},
        {"Caf\xE9 LIB", "Caf\xE9 LIB", true}, // bytes above 127
        {"Caf\xC9 LIB", "Caf\xE9 LIB", false},
    };
    for (const auto& c : cases) {
        BytesFile file(c.bytes);
        LibraryReader reader(file.get());
        EXPECT_EQ(ReadsMagic(reader, c.magic), c.matches) << c.bytes << " ~ " << c.magic;
    }
}

TEST(BinRead, MagicReadStopsAtItsLengthOrALineFeed) {
    BytesFile file("AB\nCDEFG");
    LibraryReader reader(file.get());
    EXPECT_FALSE(ReadsMagic(reader, "ABCD"));
    EXPECT_EQ(reader.Get(), 'C');
    EXPECT_FALSE(ReadsMagic(reader, "DXY"));
    EXPECT_EQ(reader.Get(), 'G'); // a mismatch reads on to the length
}

} // namespace
