#include "designmgr/applied_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kApplied = "a,b,1,c,C:\\amp.tssch\r\na,b,5,c,-\r\n";

TEST(AppliedLogTest, OnlyWhatWasAppendedSinceCounts) {
    AppliedLog applied;
    EXPECT_EQ(applied.Unapplied(kApplied), kApplied) << "nothing applied yet";
    applied.Remember(kApplied);
    EXPECT_EQ(applied.Unapplied(kApplied), "");
    EXPECT_EQ(applied.Unapplied(kApplied + "a,b,12,c,-\r\n"), "a,b,12,c,-\r\n");
}

TEST(AppliedLogTest, AnotherLogCountsWhole) {
    AppliedLog applied;
    applied.Remember(kApplied);
    // Shorter, changed within the applied part, or one byte different.
    for (const std::string& other : std::vector<std::string>{
             std::string("a,b,5,c,-\r\n"), "a,b,2,c,C:\\amp.tssch\r\na,b,5,c,-\r\na,b,5,c,-\r\n",
             kApplied.substr(0, kApplied.size() - 1) + "x"}) {
        EXPECT_EQ(applied.Unapplied(other), other);
    }
    applied.Forget();
    EXPECT_EQ(applied.Unapplied(kApplied), kApplied);
}

} // namespace
