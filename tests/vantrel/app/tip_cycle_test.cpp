/*
 * Checks how a zero-based tip number selects a tip and is then moved on for the next call.
 */
#include "app/tip_cycle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kThreeTips = {"first", "second", "third"};

TEST(NextTipTest, ShowsTheNumberedTipAndWrapsAfterTheLast) {
    int32_t tipNumber = 2;
    std::string tip;
    ASSERT_TRUE(NextTip(kThreeTips, tipNumber, tip));
    EXPECT_EQ(tip, "third");
    // The number is left at 3, one past the end. The wrap happens on the next call, which shows
    // tip 0 and leaves 1.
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

// An empty list has no first tip to restart from, so even an out-of-range number stays.
TEST(NextTipTest, NoTipsChangeNothing) {
    int32_t tipNumber = 5;
    std::string tip = "kept";
    EXPECT_FALSE(NextTip({}, tipNumber, tip));
    EXPECT_EQ(tipNumber, 5);
    EXPECT_EQ(tip, "kept");
}

} // namespace
