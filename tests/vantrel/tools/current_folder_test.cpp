/*
 * Checks KeptCurrentFolder against the real current folder of the process: a successful MoveTo
 * lasts until the object is destroyed, and a failed one returns false and leaves the folder alone.
 * The fixture gives each process its own folder under the temporary path.
 */
#include "tools/current_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

std::string CurrentFolder() {
    char folder[MAX_PATH + 1] = {};
    const DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
    return std::string(folder, length);
}

class KeptCurrentFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        start_ = CurrentFolder();
        other_ = std::string(temp) + "kept_folder_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(other_.c_str(), nullptr);
    }
    void TearDown() override {
        // The move back comes first because Windows does not remove a folder that is still
        // current.
        SetCurrentDirectoryA(start_.c_str());
        RemoveDirectoryA(other_.c_str());
    }
    std::string start_;
    std::string other_;
};

TEST_F(KeptCurrentFolderTest, MovesThereAndBackOnEveryWayOut) {
    {
        KeptCurrentFolder folder;
        ASSERT_TRUE(folder.MoveTo(other_));
        EXPECT_EQ(lstrcmpiA(CurrentFolder().c_str(), other_.c_str()), 0) << CurrentFolder();
    }
    EXPECT_EQ(CurrentFolder(), start_);
}

// A folder the system cannot make current is reported, and the folder stays.
TEST_F(KeptCurrentFolderTest, AFailedMoveSaysSoAndChangesNothing) {
    KeptCurrentFolder folder;
    // The targets are a folder that was not created, an empty path and a name longer than MAX_PATH
    // (260).
    for (const std::string& target : {other_ + "\\missing", std::string(), std::string(300, 'x')}) {
        EXPECT_FALSE(folder.MoveTo(target)) << target;
        EXPECT_EQ(CurrentFolder(), start_);
    }
}

} // namespace
