#include "common/launch_program.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "common/child_process.h"
#include "common/process_job.h"
#include "common/suite_programs.h"
#include "wait_until.h"

namespace {

std::string TempFolder() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

TEST(LaunchProgramTest, FailuresGiveTheSystemsCode) {
    EXPECT_EQ(LaunchProgram(TempFolder() + "no_such_program.exe \"C:\\My Designs\\amp.tssch\""),
              static_cast<uint32_t>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(LaunchProgram(""), static_cast<uint32_t>(ERROR_INVALID_PARAMETER));
    // Longer than the system takes: never started cut short.
    EXPECT_EQ(LaunchProgram("cmd.exe /c rem " + std::string(40000, 'a')),
              static_cast<uint32_t>(ERROR_FILENAME_EXCED_RANGE));
}

TEST(ChildProcessTest, TellsTheExitStatusOnceEnded) {
    ChildProcess child;
    EXPECT_EQ(child.ExitStatus(), std::nullopt);
    ASSERT_EQ(child.Start("cmd.exe /c exit 7", std::string(), SW_HIDE), 0u);
    ASSERT_EQ(child.Wait(30000), ChildProcess::WaitResult::Ended);
    EXPECT_EQ(child.ExitStatus(), 7u);
}

// The stand-in editor, copied into a folder whose name has a space.
class LaunchStandInTest : public testing::Test {
  protected:
    void SetUp() override {
        char module[MAX_PATH];
        GetModuleFileNameA(nullptr, module, MAX_PATH);
        // The path starts from the test program's own folder, so the current directory of the run
        // does not matter.
        std::string standIn = module;
        standIn = standIn.substr(0, standIn.find_last_of('\\')) + "\\..\\standins\\" +
                  kSchematicEditor.fileName;
        folder = TempFolder() + "launch test";
        CreateDirectoryA(folder.c_str(), nullptr);
        program = folder + "\\" + kSchematicEditor.fileName;
        record = folder + "\\Qlwin32.log";
        // Removes a log left by an earlier run, so that the text compared later comes from this
        // run alone.
        DeleteFileA(record.c_str());
        ASSERT_TRUE(CopyFileA(standIn.c_str(), program.c_str(), FALSE)) << standIn;
    }
    void TearDown() override {
        DeleteFileA(program.c_str());
        DeleteFileA(record.c_str());
        RemoveDirectoryA(folder.c_str());
    }
    std::string folder;
    std::string program;
    std::string record;
};

TEST_F(LaunchStandInTest, StartsTheProgramAndReturnsWhileItRuns) {
    // The program path is quoted because the space in its folder name would otherwise leave its
    // end unclear.
    const std::string commandLine = "\"" + program + "\" \"C:\\My Designs\\amp.tssch\"";
    ASSERT_EQ(LaunchProgram(commandLine), 0u);

    HWND window = nullptr;
    // The launch returns while the program is still starting, so the test polls until the window
    // is there and visible.
    ASSERT_TRUE(rig::WaitUntil([&] {
        window = FindWindowA(kSchematicEditor.windowClass, nullptr);
        return window != nullptr && IsWindowVisible(window);
    }));
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // Opened before the close is posted: once the process has ended, its id may open nothing or
    // belong to another process.
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    ASSERT_NE(process, nullptr);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
    CloseHandle(process);

    std::ifstream in(record, std::ios::binary);
    std::stringstream recorded;
    recorded << in.rdbuf();
    EXPECT_EQ(recorded.str(), commandLine + "\r\n");
}

TEST_F(LaunchStandInTest, ChildProcessWaitsWithAndWithoutALimit) {
    ChildProcess child;
    ASSERT_EQ(child.Start("\"" + program + "\"", folder, SW_HIDE), 0u);
    HWND window = nullptr;
    ASSERT_TRUE(rig::WaitUntil([&] {
        window = FindWindowA(kSchematicEditor.windowClass, nullptr);
        return window != nullptr;
    }));
    // FindWindowA finds hidden windows too, so SW_HIDE shows only in the window's visibility.
    EXPECT_FALSE(IsWindowVisible(window));
    // No close has been posted yet, so the 50 ms must run out.
    EXPECT_EQ(child.Wait(50), ChildProcess::WaitResult::TimedOut);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(child.Wait(), ChildProcess::WaitResult::Ended);
    child.Close();
    // After Close there is no process left to wait for, and the unlimited Wait reports Failed at
    // once.
    EXPECT_EQ(child.Wait(), ChildProcess::WaitResult::Failed);
}

TEST_F(LaunchStandInTest, ChildProcessRunsInTheGivenFolder) {
    ChildProcess child;
    // cd without an argument prints the current folder, and the relative where.txt is created
    // there too, so both the file's place and its content depend on the folder given.
    ASSERT_EQ(child.Start("cmd.exe /c cd > where.txt", folder, SW_HIDE), 0u);
    ASSERT_EQ(child.Wait(30000), ChildProcess::WaitResult::Ended);
    std::ifstream in(folder + "\\where.txt", std::ios::binary);
    std::string where;
    std::getline(in, where);
    in.close();
    DeleteFileA((folder + "\\where.txt").c_str());
    // Only the start is compared, since getline leaves the carriage return at the end of the line.
    EXPECT_EQ(where.substr(0, folder.size()), folder);
}

// The system shell starts the stand-in and ends; the stand-in, started by a
// program of the job, belongs to it and ends with it.
TEST_F(LaunchStandInTest, AJobEndsWhatItsProgramsStarted) {
    ProcessJob job;
    EXPECT_FALSE(job.IsRunning());
    ChildProcess shell;
    ASSERT_EQ(shell.Start("cmd.exe /c \"\"" + program + "\"\"", folder, SW_HIDE, job.Renew()), 0u);
    HWND window = nullptr;
    ASSERT_TRUE(rig::WaitUntil([&] {
        window = FindWindowA(kSchematicEditor.windowClass, nullptr);
        return window != nullptr;
    }));
    EXPECT_TRUE(job.IsRunning());
    EXPECT_TRUE(job.End(10000));
    EXPECT_FALSE(job.IsRunning());
    EXPECT_TRUE(rig::WaitUntil(
        [] { return FindWindowA(kSchematicEditor.windowClass, nullptr) == nullptr; }));
}

} // namespace
