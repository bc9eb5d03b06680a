#include <gtest/gtest.h>

#include "common/bytes_file.h"
#include "schematic/area_text.h"

namespace {

TEST(AreaWord, IsReadLikeAFormattedWordScan) {
    // The area starts at file offset 4.
    const std::string file = std::string("xxxx") + "  \t\r\nREF R?\r\n" +
                             std::string("A%B\0C D\r\n", 9) + std::string("\0   ", 4) + "LAST";
    BytesFile library(file);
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
        EXPECT_TRUE(ReadAreaWord(library.get(), c.area, c.offset, word)) << c.offset;
        EXPECT_EQ(word, c.word) << c.area << " + " << c.offset;
    }
}

TEST(AreaWord, HoldsAtMostSixtyThreeBytes) {
    BytesFile library(std::string(63, 'a') + " " + std::string(64, 'b') + " " +
                      std::string(70, 'c'));
    std::string word;
    EXPECT_TRUE(ReadAreaWord(library.get(), 0, 0, word));
    EXPECT_EQ(word, std::string(63, 'a'));
    EXPECT_FALSE(ReadAreaWord(library.get(), 0, 64, word));
    EXPECT_FALSE(ReadAreaWord(library.get(), 0, 129, word));
}

} // namespace
