#include "common/file_system.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

class PathExistsTest : public testing::Test {
  protected:
    void SetUp() override {
        char temp[MAX_PATH];
        ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
        folder = std::string(temp) + "path_exists_test";
        CreateDirectoryA(folder.c_str(), nullptr);
        file = folder + "\\present.txt";
        const HANDLE h = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        CloseHandle(h);
    }
    void TearDown() override {
        DeleteFileA(file.c_str());
        RemoveDirectoryA(folder.c_str());
    }
    std::string folder;
    std::string file;
};

TEST_F(PathExistsTest, FindsFilesFoldersAndDriveRoots) {
    EXPECT_TRUE(PathExists(file));
    EXPECT_TRUE(PathExists(folder));
    EXPECT_TRUE(PathExists(folder + "\\"));
    EXPECT_TRUE(PathExists("C:\\"));
    EXPECT_FALSE(PathExists(folder + "\\absent.txt"));
    EXPECT_FALSE(PathExists(""));
}

TEST_F(PathExistsTest, WildcardsMatchNothing) {
    EXPECT_FALSE(PathExists(folder + "\\*.txt"));
    EXPECT_FALSE(PathExists(folder + "\\present.tx?"));
    EXPECT_FALSE(PathExists(folder + "\\*"));
}

} // namespace
