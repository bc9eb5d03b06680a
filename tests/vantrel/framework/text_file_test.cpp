/*
 * Checks the line-end translation of CTextFile by comparing what it writes or reads with the raw
 * bytes of one temporary file, which the fixture removes after each test.
 */
#include "framework/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class TextFileTest : public testing::Test {
  protected:
    // Removing a path that does not exist is no error, so a test that creates no file passes here
    // too.
    void TearDown() override { std::filesystem::remove(path_); }
    std::string Bytes() const {
        std::ifstream file(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / "vantrel_text_file_test.txt";
};

TEST_F(TextFileTest, WritingTurnsEveryLineFeedIntoCarriageReturnLineFeed) {
    CTextFile file;
    ASSERT_TRUE(file.Open(path_.string(), CTextFile::Mode::Write));
    // The LF of an existing CR LF gains a CR as well, so six characters become eight bytes.
    EXPECT_TRUE(file.WriteString("a\nb\r\nc"));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Bytes(), "a\r\nb\r\r\nc");
}

TEST_F(TextFileTest, ReadingEndsLinesAtCarriageReturnLineFeedAndKeepsALoneCarriageReturn) {
    // The temporary stream closes at the semicolon, so the bytes are written before Open.
    std::ofstream(path_, std::ios::binary) << "one\r\ntwo\rthree\nfour";
    CTextFile file;
    ASSERT_TRUE(file.Open(path_.string(), CTextFile::Mode::Read));
    std::vector<std::string> lines;
    std::string line;
    while (file.ReadLine(line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two\rthree", "four"}));
}

TEST_F(TextFileTest, AMissingFileDoesNotOpen) {
    CTextFile file;
    EXPECT_FALSE(file.Open(path_.string() + ".missing", CTextFile::Mode::Read));
    std::string line;
    EXPECT_FALSE(file.ReadLine(line));
    EXPECT_FALSE(file.WriteString("x"));
}

} // namespace
