// The real program against what only a process meets: signals, a second
// run at the same time and a limit on its memory. Linux only.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// A sheet with one symbol placed `placements` times, and `extra_symbols`
// more symbols that are never placed.
std::string LargeSheet(std::size_t placements, std::size_t extra_symbols = 0) {
    std::string sheet = "*P CAP\r\n1 50 00000000\r\n-1599, -1180, 1599, 1180, 50;\r\n*R LIB\r\n"
                        "*SRES\r\n200 50\r\n0,25,200,25;\r\n1,0,0,25,\r\n2,0,200,25;\r\n;\r\n"
                        "\r\n;\r\n";
    for (std::size_t i = 0; i < extra_symbols; ++i)
        sheet += "*SS" + std::to_string(i) + "\r\n0 0\r\n;\r\n;\r\n;\r\n\r\n;\r\n";
    for (std::size_t i = 0; i < placements; ++i)
        sheet +=
            "*C " + std::to_string(i % 1000) + " " + std::to_string(i / 1000) + " 0 RES\r\n;\r\n";
    return sheet + "\r\n;\r\n\r\n**\r\n";
}

// Starts kitsview with its output thrown away.
pid_t Start(const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    freopen("/dev/null", "w", stdout);
    std::vector<char*> argv{const_cast<char*>(KITSVIEW_PROGRAM)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(KITSVIEW_PROGRAM, argv.data());
    _exit(127);
}

int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

bool HasStandIn(const ScratchFolder& folder) {
    for (const auto& entry : fs::directory_iterator(folder / ""))
        if (entry.path().extension() == ".part") return true;
    return false;
}

// Each signal that ends a run removes its stand-in and leaves the earlier
// picture; the run ends by that signal.
TEST(KitsviewProgram, SignalsRemoveTheStandIn) {
    ScratchFolder folder;
    WriteBytes(folder / "big.sch", LargeSheet(1000000));
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        WriteBytes(folder / "big.svg", "earlier");
        const pid_t run = Start({folder / "big.sch", folder / "big.svg"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        bool seen = false;
        while (!(seen = HasStandIn(folder)) && std::chrono::steady_clock::now() < deadline &&
               waitpid(run, nullptr, WNOHANG) == 0)
            std::this_thread::yield();
        ASSERT_TRUE(seen) << "no stand-in seen for signal " << signal_number;
        kill(run, signal_number);
        const int status = Wait(run);
        // The run may have finished just before the signal came.
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
            EXPECT_EQ(ReadBytes(folder / "big.svg"), "earlier");
        }
        EXPECT_FALSE(HasStandIn(folder)) << "signal " << signal_number;
    }
}

// A sheet larger than any earlier limit, as kitsplay writes it from a
// library of 1,499 symbols with many attributes each, is drawn, and a UTF-8
// file name is shown as it is.
TEST(KitsviewProgram, DrawsALargeSheetUnderAUtf8Name) {
    std::string sheet = "*P CAP\r\n1 50 00000000\r\n-1599, -1180, 1599, 1180, 50;\r\n*R LIB\r\n";
    std::string attributes;
    for (int i = 0; i < 1900; ++i)
        attributes += "60 60 0 0 1 1 0 REF=R" + std::to_string(i) + "\r\n";
    for (int i = 0; i < 1499; ++i)
        sheet += "*SS" + std::to_string(i) + "\r\n200 50\r\n0,25,200,25;\r\n;\r\n;\r\n" +
                 attributes + ";\r\n";
    sheet += "\r\n;\r\n\r\n**\r\n";
    ASSERT_GT(sheet.size(), 68u << 20);
    ScratchFolder folder;
    const std::string page = folder / "Gr\xC3\xB6\xC3\x9F"
                                      "e.sch";
    WriteBytes(page, sheet);
    sheet.clear();
    const pid_t run = Start({page, folder / "picture.svg"});
    EXPECT_EQ(Wait(run), 0);
    EXPECT_NE(ReadBytes(folder / "picture.svg")
                  .find("<title>Gr&#246;&#223;e.sch: schematic sheet, 1499 symbols, 0 placed"),
              std::string::npos);
}

// Two runs onto one picture at once: both succeed and one complete picture
// remains.
TEST(KitsviewProgram, TwoRunsAtOnceLeaveOneCompletePicture) {
    ScratchFolder folder;
    WriteBytes(folder / "page.sch", LargeSheet(20000));
    ASSERT_EQ(Wait(Start({folder / "page.sch", folder / "alone.svg"})), 0);
    const std::string picture = ReadBytes(folder / "alone.svg");
    for (int pair = 0; pair < 40; ++pair) {
        const pid_t first = Start({folder / "page.sch", folder / "both.svg"});
        const pid_t second = Start({folder / "page.sch", folder / "both.svg"});
        EXPECT_EQ(Wait(first), 0);
        EXPECT_EQ(Wait(second), 0);
        ASSERT_TRUE(ReadBytes(folder / "both.svg") == picture) << "pair " << pair;
        ASSERT_FALSE(HasStandIn(folder));
    }
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__has_feature)
#define KITSVIEW_UNDER_ASAN 0
#elif defined(__SANITIZE_ADDRESS__)
#define KITSVIEW_UNDER_ASAN 1
#elif __has_feature(address_sanitizer)
#define KITSVIEW_UNDER_ASAN 1
#else
#define KITSVIEW_UNDER_ASAN 0
#endif

// Out of memory is a message and status 1, and the earlier picture stays.
TEST(KitsviewProgram, OutOfMemoryIsAMessage) {
    if (KITSVIEW_UNDER_ASAN) GTEST_SKIP() << "the sanitizer needs more address space";
    ScratchFolder folder;
    WriteBytes(folder / "many.sch", LargeSheet(0, 400000));
    WriteBytes(folder / "many.svg", "earlier");
    const std::string err = folder / "err.txt";
    const pid_t run = fork();
    if (run == 0) {
        freopen(err.c_str(), "w", stderr);
        const rlimit limit{48u << 20, 48u << 20};
        setrlimit(RLIMIT_AS, &limit);
        freopen("/dev/null", "w", stdout);
        execl(KITSVIEW_PROGRAM, KITSVIEW_PROGRAM, (folder / "many.sch").c_str(),
              (folder / "many.svg").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const int status = Wait(run);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadBytes(err), "kitsview: out of memory\n");
    EXPECT_EQ(ReadBytes(folder / "many.svg"), "earlier");
    EXPECT_FALSE(HasStandIn(folder));
}

} // namespace

#endif
