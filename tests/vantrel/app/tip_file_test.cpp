/*
 * Writes exact bytes to a temporary file and checks the tips read back, one for each line.
 */
#include "app/tip_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class TipFileTest : public testing::Test {
  protected:
    // Removing a file that was never written is no error, which the missing-file test relies on.
    void TearDown() override { std::filesystem::remove(path_); }
    std::string Write(const std::string& bytes) {
        // Binary mode stops Windows from expanding "\n". The temporary stream closes with this
        // statement, before the path is used.
        std::ofstream(path_, std::ios::binary) << bytes;
        return path_.string();
    }
    std::filesystem::path path_ = std::filesystem::temp_directory_path() / "vantrel_tips_test.txt";
};

TEST_F(TipFileTest, EveryLineIsATipWhateverItsLineEnd) {
    std::vector<std::string> tips;
    ASSERT_TRUE(ReadTipFile(Write("one\r\n\r\ntwo & more\nlast"), tips));
    EXPECT_EQ(tips, (std::vector<std::string>{"one", "", "two & more", "last"}));
}

TEST_F(TipFileTest, AnEmptyFileHoldsNoTips) {
    std::vector<std::string> tips;
    ASSERT_TRUE(ReadTipFile(Write(""), tips));
    EXPECT_TRUE(tips.empty());
}

TEST_F(TipFileTest, AMissingFileCannotBeRead) {
    std::vector<std::string> tips;
    EXPECT_FALSE(ReadTipFile(path_.string() + ".missing", tips));
}

} // namespace
