#include "support/memgive.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common/child_process.h"

namespace {

TEST(MemGive, GivesZeroFilledMemoryOfEitherForm) {
    for (auto give : {MemGive, MemGiveOrExit}) {
        auto* bytes = static_cast<uint8_t*>(give(1000));
        ASSERT_NE(bytes, nullptr);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(bytes[i], 0) << i;
        bytes[999] = 1;
        MemTake(bytes);
    }
    MemTake(nullptr);
}

TEST(MemGive, ExhaustedMemory) {
    // A size no block can have: the first form says so, the second ends the
    // program with status 255.
    EXPECT_EQ(MemGive(SIZE_MAX - 4), nullptr);
#ifndef _WIN32
    ChildResult result = RunInChild([] { MemGiveOrExit(SIZE_MAX - 4); });
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.out, "");
#endif
}

#ifndef _WIN32
TEST(MemGive, SizeZeroIsReportedOnTheTerminalAndTheProgramGoesOn) {
    // Without a controlling terminal the report goes to standard error.
    ChildResult result = RunInChild([] {
        MemTake(MemGive(0));
        MemTake(MemGiveOrExit(0));
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Assertion failed: siz != 0, file memgive, line 217\n"
                          "Assertion failed: siz != 0, file memgive, line 280\n");
}
#endif

} // namespace
