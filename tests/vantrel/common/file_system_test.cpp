/*
 * Tests PathExists and IsDiskFile against real objects on the machine: a folder and a file made
 * afresh in the temp folder for each test, a drive root, device names and a named pipe. The
 * fixture creates the folder before the file and removes them in reverse order, since
 * RemoveDirectoryA takes only an empty folder.
 */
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
        // The result goes unchecked because a folder left by an earlier run makes this call fail;
        // creating the file in it shows whether it is usable.
        CreateDirectoryA(folder.c_str(), nullptr);
        file = folder + "\\present.txt";
        const HANDLE h = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        // The handle was opened with share mode 0, so while it stayed open TearDown could not
        // delete the file.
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
    // present.txt matches this pattern, so a check that searched by pattern would find it; the
    // pattern itself names no file.
    EXPECT_FALSE(PathExists(folder + "\\*.txt"));
    EXPECT_FALSE(PathExists(folder + "\\present.tx?"));
    EXPECT_FALSE(PathExists(folder + "\\*"));
}

TEST_F(PathExistsTest, OnlyAFileOnADiskIsADiskFile) {
    // A pipe that no one writes to: a read from it would never end.
    const std::string pipe = "\\\\.\\pipe\\disk_file_test";
    const HANDLE server = CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                           PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const struct {
        std::string path;
        bool diskFile;
    } cases[] = {
        {file, true},
        {folder, false},
        {folder + "\\", false},
        {"C:\\", false},
        {folder + "\\absent.txt", false},
        {"", false},
        {folder + "\\*.txt", false},
        {"NUL", false},
        {"CON", false},
        {"COM1", false},
        {folder + "\\COM1.txt", false},
        {pipe, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDiskFile(c.path), c.diskFile) << c.path;
    // The server end stays open until the loop is over, so that the pipe exists while its path is
    // being checked.
    CloseHandle(server);
}

} // namespace
