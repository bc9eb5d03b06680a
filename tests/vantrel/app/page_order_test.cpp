/*
 * Checks how the index of the next page is found in either direction, with wraparound at both
 * ends.
 */
#include "app/page_order.h"

#include <gtest/gtest.h>

namespace {

TEST(NeighbourPageTest, StepsAndWrapsAroundThreePages) {
    struct Case {
        int current;
        bool backwards;
        int next;
    } cases[] = {{0, false, 1}, {1, false, 2}, {2, false, 0},
                 {0, true, 2},  {2, true, 1},  {1, true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(NeighbourPage(c.current, c.backwards, 3), c.next)
            << c.current << (c.backwards ? " backwards" : " forwards");
}

TEST(NeighbourPageTest, NoSelectedTabStartsFromTheEnds) {
    EXPECT_EQ(NeighbourPage(-1, false, 3), 0);
    // Plain wraparound, -1 - 1 + 3, would give page 1 instead of the last.
    EXPECT_EQ(NeighbourPage(-1, true, 3), 2);
}

} // namespace
