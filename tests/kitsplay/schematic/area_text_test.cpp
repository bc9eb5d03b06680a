#include <gtest/gtest.h>

#include "common/bytes_file.h"
#include "schematic/area_text.h"

namespace {

TEST(AreaWord, IsReadLikeAFormattedWordScan) {
    // The area starts at file offset 4.
    const std::string file = std::string("xxxx") + "  \t\r\nREF R?\r\n" +
                             std::string("A%B\0C D\r\n", 9) + std::string("\0   ", 4) + "LAST";
    BytesFile library(file);
    LibraryReader reader(library.get()); // one reader: forward reads and seeks mixed
    struct {
        uint32_t area;
        int16_t offset;
        std::string word;
    } cases[] = {
        {4, 0, "REF"},   // white space skipped
        {4, 5, "REF"},   // at the word itself
        {4, 6, "EF"},    // inside a word
        {4, 8, "R?"},    // the next word
        {4, 13, "A%B"},  // a NUL ends the text
        {4, 22, ""},     // only a NUL before the white space
        {4, 26, "LAST"}, // the end of the file ends the word
        {4, 40, ""},     // past the end
        {30, -17, "R?"}, // the offset is signed
        {0, -1, ""},     // before the start of the file
    };
    for (const auto& c : cases) {
        std::string word = "stale";
        EXPECT_TRUE(ReadAreaWord(reader, c.area, c.offset, word)) << c.offset;
        EXPECT_EQ(word, c.word) << c.area << " + " << c.offset;
    }
}

TEST(AreaWord, HoldsAtMostSixtyThreeBytes) {
    BytesFile library(std::string(63, 'a') + " " + std::string(64, 'b') + " " +
                      std::string(70, 'c'));
    LibraryReader reader(library.get());
    std::string word;
    EXPECT_TRUE(ReadAreaWord(reader, 0, 0, word));
    EXPECT_EQ(word, std::string(63, 'a'));
    EXPECT_FALSE(ReadAreaWord(reader, 0, 64, word));
    EXPECT_FALSE(ReadAreaWord(reader, 0, 129, word));
}

// Words at every 8th byte, far enough for skips past the read-through limit.
std::string SpacedWords(size_t size) {
    std::string bytes(size, ' ');
    for (size_t at = 0; at + 8 <= size; at += 8) {
        const std::string word = "W" + std::to_string(at / 8 % 1000000);
        bytes.replace(at, word.size(), word);
    }
    return bytes;
}

TEST(AreaWord, ReadingOnGivesTheWordsOfSeeking) {
    constexpr uint32_t limit = LibraryReader::kSkipLimit;
    const std::string bytes = SpacedWords(4 * limit);
    BytesFile library(bytes);
    LibraryReader reader(library.get());
    // Positions relative to area 64, in the order asked; each comment says
    // how far the previous read left the stream.
    const int16_t offsets[] = {
        0, // first read: a seek
        8,
        9,
        16, // in order, a few bytes on
        3,
        0,                                      // backwards
        int16_t(3 * limit),                     // far ahead
        int16_t(3 * limit + 8 + limit - 8 + 8), // ahead by more than the limit
        16,
        int16_t(16 + 6 + limit - 6), // exactly at the limit
        16,
        int16_t(16 + 6 + limit + 1 - 6),              // one past the limit
        int16_t(bytes.size() - 64 - 2),               // the last bytes
        int16_t(bytes.size() - 64 + 100),             // past the end
        int16_t(bytes.size() - 64 + 100 + limit / 2), // on past the end
        -64,                                          // back to the start
    };
    for (const int16_t offset : offsets) {
        BytesFile fresh(bytes);
        LibraryReader seeker(fresh.get());
        std::string read_on, sought;
        ASSERT_TRUE(ReadAreaWord(reader, 64, offset, read_on)) << offset;
        ASSERT_TRUE(ReadAreaWord(seeker, 64, offset, sought)) << offset;
        EXPECT_EQ(read_on, sought) << "at 64 + " << offset;
    }
}

TEST(AreaWord, OffsetsBeyondTheSignedRangeAreNotReadOnTo) {
    BytesFile library(SpacedWords(64));
    LibraryReader reader(library.get());
    std::string word;
    // The stream stands a few bytes short of 2^31 (past the end), and the
    // next position lies just ahead of it but beyond what can be reached.
    ASSERT_TRUE(ReadAreaWord(reader, 0x7fffffffu - 8, 0, word));
    EXPECT_EQ(word, "");
    EXPECT_FALSE(reader.Seek(0x80000000u));
    word = "stale";
    EXPECT_TRUE(ReadAreaWord(reader, 0x7fffffffu, 2, word));
    EXPECT_EQ(word, "");
    // The refused positions left the stream usable.
    EXPECT_TRUE(ReadAreaWord(reader, 0, 8, word));
    EXPECT_EQ(word, "W1");
}

} // namespace
