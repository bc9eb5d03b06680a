#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
        AreaWord read;
        std::string word;
    } cases[] = {
        {4, 0, AreaWord::kRead, "REF"},  // white space skipped
        {4, 5, AreaWord::kRead, "REF"},  // at the word itself
        {4, 6, AreaWord::kRead, "EF"},   // inside a word
        {4, 8, AreaWord::kRead, "R?"},   // the next word
        {4, 13, AreaWord::kRead, "A%B"}, // a NUL ends the text
        {4, 22, AreaWord::kRead, ""},    // only a NUL before the white space
        {4, 26, AreaWord::kCut, "LAST"}, // the end of the file ends the word: cut
        {4, 28, AreaWord::kCut, "ST"},    {4, 30, AreaWord::kCut, ""}, // at the end of the file
        {4, 40, AreaWord::kCut, ""},                                   // past the end
        {30, -17, AreaWord::kRead, "R?"},                              // the offset is signed
        {0, -1, AreaWord::kCut, ""}, // before the start of the file
    };
    for (const auto& c : cases) {
        std::string word = "stale";
        EXPECT_EQ(ReadAreaWord(reader, c.area, c.offset, word), c.read) << c.offset;
        EXPECT_EQ(word, c.word) << c.area << " + " << c.offset;
    }
}

TEST(AreaWord, WhiteSpaceOrANulBeforeTheEndOfTheFileEndsTheWordWhole) {
    for (const std::string& bytes : {std::string("END "), std::string("END\r\n"),
                                     std::string("END\0", 4), std::string("END\0XY", 6)}) {
        BytesFile library(bytes);
        LibraryReader reader(library.get());
        std::string word;
        EXPECT_EQ(ReadAreaWord(reader, 0, 0, word), AreaWord::kRead) << bytes.size();
        EXPECT_EQ(word, "END");
    }
    BytesFile blanks("END   ");
    LibraryReader reader(blanks.get());
    std::string word;
    EXPECT_EQ(ReadAreaWord(reader, 0, 3, word), AreaWord::kCut); // white space up to the end
}

TEST(AreaWord, HoldsAtMostSixtyThreeBytes) {
    BytesFile library(std::string(63, 'a') + " " + std::string(64, 'b') + " " +
                      std::string(70, 'c'));
    LibraryReader reader(library.get());
    std::string word;
    EXPECT_EQ(ReadAreaWord(reader, 0, 0, word), AreaWord::kRead);
    EXPECT_EQ(word, std::string(63, 'a'));
    EXPECT_EQ(ReadAreaWord(reader, 0, 64, word), AreaWord::kTooLong);
    EXPECT_EQ(ReadAreaWord(reader, 0, 129, word), AreaWord::kTooLong);
}

// The word as the rule says, byte by byte: after white space, the bytes up
// to the next white space, cut at a NUL; none when it runs longer than 63.
bool ExpectedWord(const std::string& text, std::string& word) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    size_t at = 0;
    while (at < text.size() && space(text[at]))
        ++at;
    const size_t begin = at;
    while (at < text.size() && !space(text[at]))
        ++at;
    if (at - begin > kAreaWordMax) return false;
    word = text.substr(begin, at - begin);
    word.resize(std::min(word.size(), word.find('\0')));
    return true;
}

TEST(AreaWord, EndsAtTheFirstWhiteSpaceWhereverItLies) {
    // Every byte that ends a word, or only looks close to one, at every
    // place of a word long enough for several eight-byte steps.
    const char odd[] = {' ',    '\t',   '\n',   '\v',   '\f',   '\r',   '\0',   '!',
                        '\x08', '\x0e', '\x1f', '\x20', '\x7f', '\x80', '\xa0', '\xff'};
    for (const char c : odd) {
        for (size_t at = 0; at < 70; ++at) {
            std::string text = "  " + std::string(70, 'x') + " tail";
            text[2 + at] = c;
            BytesFile library(text);
            LibraryReader reader(library.get());
            std::string word, expected;
            const bool fits = ExpectedWord(text, expected);
            EXPECT_EQ(ReadAreaWord(reader, 0, 0, word), fits ? AreaWord::kRead : AreaWord::kTooLong)
                << int{c} << " at " << at;
            if (fits) {
                EXPECT_EQ(word, expected) << int{c} << " at " << at;
            }
        }
    }
}

TEST(AreaWord, RunsOnIntoTheNextBlock) {
    // A word that begins just before the end of the reader's block, with a
    // NUL on either side of the end; its length counts the bytes after it.
    constexpr size_t block = LibraryReader::kBlockSize;
    struct {
        size_t before, nul, after; // word bytes before the block's end, NUL at, after it
    } cases[] = {{5, 99, 7}, {1, 99, 62}, {5, 2, 7}, {5, 6, 7}, {40, 45, 30}, {0, 99, 9}};
    for (const auto& c : cases) {
        std::string text(block - c.before - 3, ' ');
        text += "\r\n ";
        std::string word_bytes(c.before + c.after, 'w');
        if (c.nul < word_bytes.size()) word_bytes[c.nul] = '\0';
        text += word_bytes + " next";
        BytesFile library(text);
        LibraryReader reader(library.get());
        std::string word, expected;
        const uint32_t start = static_cast<uint32_t>(block - c.before - 3);
        const bool fits = ExpectedWord(text.substr(start), expected);
        EXPECT_EQ(ReadAreaWord(reader, start, 0, word), fits ? AreaWord::kRead : AreaWord::kTooLong)
            << c.before << " " << c.after;
        if (fits) {
            EXPECT_EQ(word, expected) << c.before << " " << c.after;
        }
    }
}

// Words at every 8th byte, far enough for moves past the reader's block.
std::string SpacedWords(size_t size) {
    std::string bytes(size, ' ');
    for (size_t at = 0; at + 8 <= size; at += 8) {
        const std::string word = "W" + std::to_string(at / 8 % 1000000);
        bytes.replace(at, word.size(), word);
    }
    return bytes;
}

TEST(AreaWord, ReadingOnGivesTheWordsOfSeeking) {
    constexpr uint32_t block = LibraryReader::kBlockSize;
    const std::string bytes = SpacedWords(4 * block);
    const uint32_t size = static_cast<uint32_t>(bytes.size());
    BytesFile library(bytes);
    LibraryReader reader(library.get());
    // Positions in the order asked; each comment says where the previous
    // read left the reader.
    const uint32_t positions[] = {
        64, // first read: a seek
        72,
        73,
        80, // in order, a few bytes on
        67,
        64,                    // backwards, inside the block
        3 * block,             // far ahead
        3 * block + 8 + block, // ahead by more than a block
        80,                    // far back
        block - 2,             // across the end of the block
        block + 16,
        2 * block + 1,          // one past the next block
        size - 2,               // the last bytes
        size + 100,             // past the end
        size + 100 + block / 2, // on past the end
        0,                      // back to the start
    };
    for (const uint32_t position : positions) {
        BytesFile fresh(bytes);
        LibraryReader seeker(fresh.get());
        std::string read_on, sought;
        ASSERT_EQ(ReadAreaWord(reader, position, 0, read_on),
                  ReadAreaWord(seeker, position, 0, sought))
            << position;
        EXPECT_EQ(read_on, sought) << "at " << position;
    }
}

TEST(AreaWord, OffsetsBeyondTheSignedRangeAreNotReadOnTo) {
    BytesFile library(SpacedWords(64));
    LibraryReader reader(library.get());
    std::string word;
    // The stream stands a few bytes short of 2^31 (past the end), and the
    // next position lies just ahead of it but beyond what can be reached.
    ASSERT_EQ(ReadAreaWord(reader, 0x7fffffffu - 8, 0, word), AreaWord::kCut);
    EXPECT_EQ(word, "");
    EXPECT_FALSE(reader.Seek(0x80000000u));
    word = "stale";
    EXPECT_EQ(ReadAreaWord(reader, 0x7fffffffu, 2, word), AreaWord::kCut);
    EXPECT_EQ(word, "");
    // The refused positions left the stream usable.
    EXPECT_EQ(ReadAreaWord(reader, 0, 8, word), AreaWord::kRead);
    EXPECT_EQ(word, "W1");
}

TEST(AreaWords, GiveWhatReadingEachWordGivesEveryTimeAndInAnyOrder) {
    // An area at 32768 whose every offset reaches the file, most of them
    // inside long words, so that the words kept run past what is kept; then
    // too long words, text ends, runs of white space and the end of the
    // file, which the highest offsets lie beyond.
    std::string bytes;
    for (int i = 0; bytes.size() < 60000; ++i) {
        bytes += std::string(63, static_cast<char>('a' + i % 26)) + " ";
        if (i % 5 == 0) bytes += std::string(70, 'L') + "\t";
        if (i % 7 == 0) bytes += std::string("AB\0CD\r\n", 8);
        if (i % 11 == 0) bytes += "\r\n     \n";
    }
    bytes += "CUT";
    ASSERT_GT(bytes.size() * 32, AreaWords::kKeptBytes);
    BytesFile library(bytes);
    BytesFile words_file(bytes);
    LibraryReader reader(library.get());
    AreaWords words(words_file.get(), 32768);
    constexpr int kOffsets = 1 << 16;
    for (int pass = 0; pass < 3; ++pass) {
        for (int k = 0; k < kOffsets; ++k) {
            // Up, down, then in strides that jump about.
            const int i = pass == 0   ? k
                          : pass == 1 ? kOffsets - 1 - k
                                      : static_cast<int>((k * 40503L) % kOffsets);
            const auto offset = static_cast<int16_t>(i + INT16_MIN);
            std::string expected, got = "stale";
            const AreaWord read = ReadAreaWord(reader, 32768, offset, expected);
            ASSERT_EQ(words.Check(offset), read) << offset << " in pass " << pass;
            ASSERT_EQ(words.Read(offset, got), read) << offset << " in pass " << pass;
            if (read == AreaWord::kRead) {
                ASSERT_EQ(got, expected) << offset << " in pass " << pass;
            }
        }
    }
}

} // namespace
