#include "tools/launch_messages.h"
#include "tools/launcher.h"
#include "tools/suite_programs.h"

#include "wait_until.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

struct MessageCase {
    std::string commandLine;
    uint32_t errorCode;
    std::string expected;
};

class LaunchFailureMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(LaunchFailureMessageTest, NamesTheCommandLineAndTheCode) {
    EXPECT_EQ(LaunchFailureMessage(GetParam().commandLine, GetParam().errorCode),
              GetParam().expected);
}

// An empty command line has a text of its own that leaves the code out, although 2 is passed in.
INSTANTIATE_TEST_SUITE_P(
    Texts, LaunchFailureMessageTest,
    testing::Values(
        MessageCase{"", 2, "Failed to execute because the path was empty"},
        MessageCase{"C:\\Suite\\Qlwin32.exe", 2,
                    "Failed to execute : C:\\Suite\\Qlwin32.exe \nError code 2"},
        MessageCase{
            "Qlwin32.exe \"C:\\My Designs\\amp.tssch\"", 193,
            "Failed to execute : Qlwin32.exe \"C:\\My Designs\\amp.tssch\" \nError code 193"},
        MessageCase{"x %s %d", 0x80070005u,
                    "Failed to execute : x %s %d \nError code -2147024891"}));

// The system returns this path with a trailing backslash, so callers append a name directly.
std::string TempFolder() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

// Runs `launch` on this thread while a second thread waits for the message
// box it shows, takes its text and presses OK.
template <class Launch> std::string MessageShownBy(Launch launch, bool& result) {
    // Taken before the watcher starts, because the same call inside it would give the watcher's
    // own thread.
    const DWORD thisThread = GetCurrentThreadId();
    std::string text;
    std::thread watcher([&] {
        HWND box = nullptr;
        if (!rig::WaitUntil([&] {
                box = rig::FindVisibleDialog(rig::TopLevelWindowsOfThread(thisThread),
                                             [](const std::string&) { return true; });
                return box != nullptr;
            }))
            return;
        // The text is read before the click, since OK closes the box and lets launch() return.
        text = rig::MessageBoxText(box);
        rig::ClickButton(box, IDOK);
    });
    result = launch();
    // After the join the watcher no longer writes to text. If no box was found, text is still
    // empty and the caller's comparison fails.
    watcher.join();
    return text;
}

TEST(LaunchProgramTest, MissingProgramShowsTheWholeCommandLineAndTheSystemsCode) {
    const std::string commandLine =
        TempFolder() + "no_such_program.exe \"C:\\My Designs\\amp.tssch\"";
    // Starts as true, so that false can only have come from LaunchProgram.
    bool started = true;
    const auto text = MessageShownBy([&] { return LaunchProgram(commandLine); }, started);
    EXPECT_FALSE(started);
    EXPECT_EQ(text, "Failed to execute : " + commandLine + " \nError code 2");
}

TEST(LaunchProgramTest, EmptyCommandLineIsReportedAsSuch) {
    bool started = true;
    const auto text = MessageShownBy([] { return LaunchProgram(""); }, started);
    EXPECT_FALSE(started);
    EXPECT_EQ(text, "Failed to execute because the path was empty");
}

// The stand-in editor, copied into a folder whose name has a space.
class LaunchStandInTest : public testing::Test {
  protected:
    void SetUp() override {
        char module[MAX_PATH];
        GetModuleFileNameA(nullptr, module, MAX_PATH);
        std::string standIn = module;
        standIn = standIn.substr(0, standIn.find_last_of('\\')) + "\\..\\standins\\" +
                  kSchematicEditor.fileName;
        folder = TempFolder() + "launch test";
        // The result is not checked: a folder left by an earlier run serves as well.
        CreateDirectoryA(folder.c_str(), nullptr);
        program = folder + "\\" + kSchematicEditor.fileName;
        record = folder + "\\Qlwin32.log";
        // Removes an earlier run's log, so that it cannot be taken for this run's.
        DeleteFileA(record.c_str());
        ASSERT_TRUE(CopyFileA(standIn.c_str(), program.c_str(), FALSE)) << standIn;
    }
    void TearDown() override {
        DeleteFileA(program.c_str());
        DeleteFileA(record.c_str());
        // Only an empty folder can be removed, so the files go first.
        RemoveDirectoryA(folder.c_str());
    }
    std::string folder;
    std::string program;
    std::string record;
};

TEST_F(LaunchStandInTest, StartsTheProgramAndReturnsWhileItRuns) {
    const std::string commandLine = "\"" + program + "\" \"C:\\My Designs\\amp.tssch\"";
    ASSERT_TRUE(LaunchProgram(commandLine));

    HWND window = nullptr;
    // LaunchProgram does not wait for the editor's window, so the test polls until it is visible.
    ASSERT_TRUE(rig::WaitUntil([&] {
        window = FindWindowA(kSchematicEditor.windowClass, nullptr);
        return window != nullptr && IsWindowVisible(window);
    }));
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // Opened while the editor still runs: the handle can be waited on even after the process has
    // ended, when its id would no longer do.
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    ASSERT_NE(process, nullptr);
    PostMessageA(window, WM_CLOSE, 0, 0);
    // The log is read after the process ends, and Windows does not delete the image of a running
    // program, which TearDown has to do.
    EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
    CloseHandle(process);

    // Binary mode keeps the CR LF that the comparison expects.
    std::ifstream in(record, std::ios::binary);
    std::stringstream recorded;
    recorded << in.rdbuf();
    EXPECT_EQ(recorded.str(), commandLine + "\r\n");
}

} // namespace
