#include "support/open_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/run_program.h"

namespace {

TEST(OpenFile, OpensByDosPathAndClosesOnTheWayOut) {
    TempFolder folder;
    folder.Write("lib/part.lib", "old");
    const std::string path = folder.File("LIB\\PART.LIB");
    {
        OpenFile file;
        ASSERT_TRUE(file.Open(path.c_str(), "wb"));
        std::fputs("new", file.get());
    } // closed here, so the bytes are in the file
    EXPECT_EQ(folder.Read("lib/part.lib"), "new");

    OpenFile file;
    EXPECT_TRUE(file.Close()); // nothing open
    ASSERT_TRUE(file.Open(path.c_str(), "rb"));
    EXPECT_EQ(std::fgetc(file.get()), 'n');
    // Opening again lets go of the file held before.
    ASSERT_TRUE(file.Open(path.c_str(), "rb"));
    EXPECT_EQ(std::fgetc(file.get()), 'n');
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(file.get(), nullptr);
    EXPECT_FALSE(file.Open(folder.File("NOLIB\\PART.LIB").c_str(), "rb"));
    EXPECT_EQ(file.get(), nullptr);
}

#ifndef _WIN32
TEST(OpenFile, CloseTellsOfBytesThatWereNotStored) {
    // A device that takes no bytes, like a full disk.
    OpenFile file;
    ASSERT_TRUE(file.Open("/dev/full", "wb"));
    std::fputs("lost", file.get());
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(file.get(), nullptr);
    EXPECT_TRUE(file.Close());
}
#endif

} // namespace
