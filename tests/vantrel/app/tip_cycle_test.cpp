#include "app/tip_cycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::vector<std::string> kThreeTips = {"first", "second", "third"};

TEST(NextTipTest, ShowsTheNumberedTipAndWrapsAfterTheLast) {
    int32_t tipNumber = 2;
    std::string tip;
    ASSERT_TRUE(NextTip(kThreeTips, tipNumber, tip));
    EXPECT_EQ(tip, "third");
    EXPECT_EQ(tipNumber, 3);
    ASSERT_TRUE(NextTip(kThreeTips, tipNumber, tip));
    EXPECT_EQ(tip, "first");
    EXPECT_EQ(tipNumber, 1);
}

TEST(NextTipTest, ANumberOutOfRangeStartsAgainAtTheFirstTip) {
    for (int32_t start : {-1, 3, 1000, INT32_MIN}) {
        int32_t tipNumber = start;
        std::string tip;
        ASSERT_TRUE(NextTip(kThreeTips, tipNumber, tip));
        EXPECT_EQ(tip, "first") << start;
        EXPECT_EQ(tipNumber, 1) << start;
    }
}

TEST(NextTipTest, NoTipsChangeNothing) {
    int32_t tipNumber = 5;
    std::string tip = "kept";
    EXPECT_FALSE(NextTip({}, tipNumber, tip));
    EXPECT_EQ(tipNumber, 5);
    EXPECT_EQ(tip, "kept");
}

class TipFileTest : public testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove(path_); }
    std::string Write(const std::string& bytes) {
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
