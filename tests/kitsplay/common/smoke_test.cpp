/*
 * Runs kitsplay without arguments and accepts any status but the initial -1.
 */
#include <gtest/gtest.h>

#include "common/run_program.h"

TEST(Harness, RunsTheProgram) {
    TempFolder folder;
    ProgramResult result = RunKitsplay(folder.path(), {});
    EXPECT_NE(result.status, -1);
}
