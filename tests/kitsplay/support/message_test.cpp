/*
 * Checks what PrintMessage puts on standard output and what it does when the write fails. The text
 * cases read the output back through a StdoutCapture in the test process. The failure cases run in
 * a child process, because PrintMessage then ends its program and would take the test run with it.
 */
#include "support/message.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "common/child_process.h"
#include "common/run_program.h"
#include "common/stdout_capture.h"
#include "model/paths.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

TEST(PrintMessage, WritesTheFormattedTextAsItStands) {
    StdoutCapture capture;
    PrintMessage("\r\nTessaron Library decompiler v%d.%d", 5, 62);
    PrintMessage("x_size and/or y_size illegal.\r\n");
    PrintMessage("%ld parts, %s\n", 1499L, "done");
    EXPECT_EQ(capture.Finish(),
              "\r\nTessaron Library decompiler v5.62x_size and/or y_size illegal.\r\n1499 parts, "
              "done\n");
}

// 255 characters on Windows; on Linux room for the longest path besides.
TEST(PrintMessage, OnlyFormattedMessagesAreCut) {
    EXPECT_EQ(kConsoleMessageMax, kWindowsBuild ? 255u : 255u + PATH_MAX);
    // Both texts run 45 characters past the limit, so a cut shows as a shorter string. The %d lies
    // beyond the cut, so no 1 appears in the output.
    const std::string plain(kConsoleMessageMax + 45, 'a');
    const std::string formatted = std::string(kConsoleMessageMax + 45, 'b') + "%d";
    StdoutCapture capture;
    PrintMessage(plain.c_str());
    PrintMessage(formatted.c_str(), 1);
    EXPECT_EQ(capture.Finish(), plain + std::string(kConsoleMessageMax, 'b'));
}

TEST(PrintMessage, ShowsAPathOfTheLongestLengthWhole) {
    const std::string path(kPathMax, 'p');
    StdoutCapture capture;
    PrintMessage("Cannot create %s.\r\n", path.c_str());
    EXPECT_EQ(capture.Finish(), "Cannot create " + path + ".\r\n");
}

TEST(PrintMessage, ACharacterZeroEndsTheMessage) {
    StdoutCapture capture;
    PrintMessage("\r\nIllegal option given %c", 0);
    PrintMessage("%c", 'Q');
    EXPECT_EQ(capture.Finish(), "\r\nIllegal option given Q");
}

#ifndef _WIN32
TEST(PrintMessage, FailedWriteEndsTheProgramWith255) {
    // Writes to /dev/full fail for want of space, although opening it succeeds.
    ChildResult full = RunInChild([] { PrintMessage("hello\r\n"); }, "/dev/full");
    EXPECT_EQ(full.status, 255);
    ChildResult closed = RunInChild([] {
        close(1);
        PrintMessage("hello %s\r\n", "there");
    });
    EXPECT_EQ(closed.status, 255);
    ChildResult fine = RunInChild([] { PrintMessage("hello\r\n"); });
    EXPECT_EQ(fine.status, 0);
    EXPECT_EQ(fine.out, "hello\r\n");
}
#endif

} // namespace
