#include <gtest/gtest.h>

#include <string>

#ifndef _WIN32
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

#include "common/child_process.h"
#endif

#include "board/board_header.h"
#include "board/board_outline.h"
#include "board/board_runner.h"
#include "board_library.h"

namespace {

// The pad lies in the middle of the outline, so the extent stays 0,0 to 1000,1000 and the shape
// has one pad.
const std::string kSquare = "header h\nheader h\nheader h\noutline 0 0 1000 1000\n"
                            "pad 0 1 ff 500 500 1\n";

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa". The result is text because the tables hold the expected counts as text.
std::string Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return std::to_string(n);
}

std::string Progress(const BoardRun& run, int shapes) {
    return "Opening  lib-file " + run.library_path + "\r\nCreating ddf-file " + run.design_path +
           "\r\nNumber of shapes decompiled is " + std::to_string(shapes) + "\r\n";
}

TEST(BoardRun, EmptyLibraryWithoutPlacement) {
    BoardRunner runner;
    BoardRun run = runner.Run(BoardLibraryBytes(""), false);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console, Progress(run, 0));
    EXPECT_EQ(run.design,
              FormatBoardHeader(3780, 2362) + FormatBoardOutline(-3780, -2362) + ";\r\n");
    EXPECT_FALSE(run.temp_left);
}

TEST(BoardRun, EmptyLibraryWithASearchedPage) {
    BoardRunner runner;
    BoardRun run = runner.Run(BoardLibraryBytes(""), true, 0, 0);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console,
              Progress(run, 0) + "\r\nCalculating board size, determined at (1498, 1078)\r\n");
    EXPECT_EQ(run.design,
              FormatBoardHeader(749, 539) + FormatBoardOutline(-749, 1200 - 539) + ";\r\n");
}

TEST(BoardRun, ShapesAndComponentsFollowTheOutline) {
    BoardRunner runner;
    BoardRun run = runner.Run(BoardLibraryBytes("shape SQ\n" + kSquare + "shape SQ2\n" + kSquare),
                              true, 2900, 2050);
    EXPECT_EQ(run.status, 0);
    const std::string shape =
        "h\r\nh\r\nh\r\n0,0,1000,1000;\r\n0,1,ff,500,500,1,\r\n;\r\n;\r\n;\r\n";
    // One pad gives a single group on the pad line, followed by the closing semicolon.
    const std::string pads = "0,0,0,0,0,-1,0\r\n65535 ffffffff \r\n;\r\n";
    // The lower left corner is -2900 and 1200 - 2050 = -850. The first square moves from there to
    // multiples of 120, which gives -2880,-840. The remainder of -10 in y also goes into the text
    // position: 0 - 180 - 10 = -190.
    EXPECT_EQ(run.design, FormatBoardHeader(2900, 2050) + FormatBoardOutline(-2900, -850) +
                              "*SSQ\r\n" + shape + "*SSQ2\r\n" + shape +
                              "*C SQ / SQ\r\n-2880,-840,0,500,-190,0,71,100,100,500,-190,0,71,100,"
                              "100\r\n" +
                              pads +
                              "*C SQ2 / SQ2\r\n-1440,-840,0,500,-190,0,71,100,100,500,-190,0,71,"
                              "100,100\r\n" +
                              pads + ";\r\n");
}

// A full page is reported on the console but is no failure: the status stays 0 and the design is
// still completed.
TEST(BoardRun, FullPage) {
    struct Case {
        const char* what;
        int32_t half_width, half_height; // 0, 0: searched
        int shapes;
        int first_full;
        std::string full_messages, records;
    } cases[] = {
        // The first shape is taller than the page: the run stops after it.
        {"explicit page too small", 400, 400, 3, 1, "1", "1"},
        // The largest trial page holds two rows of three; the page search
        // gives no better page, so every shape still gets its record.
        {"searched page", 0, 0, 12, 6, "7", "12"},
    };
    for (const Case& c : cases) {
        std::string description;
        for (int i = 0; i < c.shapes; ++i)
            description += "shape BIG" + std::to_string(i) +
                           "\nheader h\nheader h\nheader h\noutline 0 0 30000 30000\n";
        BoardRunner runner;
        BoardRun run =
            runner.Run(BoardLibraryBytes(description), true, c.half_width, c.half_height);
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_EQ(Count(run.design, "*C BIG"), c.records) << c.what;
        // The searched page reports more than once in a single run, so the number of messages is
        // checked apart from the number of records.
        EXPECT_EQ(Count(run.console, "Please try a larger pagesize.\r\n"), c.full_messages)
            << c.what;
        EXPECT_NE(run.console.find("\r\nBoard full after " + std::to_string(c.first_full) +
                                   " components placed. Please try a larger pagesize.\r\n"),
                  std::string::npos)
            << c.what;
        // The design must end with the closing semicolon on a line of its own, even when placement
        // stopped early.
        EXPECT_EQ(run.design.substr(run.design.size() - 5), "\r\n;\r\n") << c.what;
    }
}

TEST(BoardRun, ShapeAtAnOffsetPastTheEndIsLeftOut) {
    BoardRunner runner;
    BoardRun run = runner.Run(BoardLibraryBytes("shape FAR\noffset 100000\n"), false);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.console, Progress(run, 0));
    EXPECT_EQ(run.design,
              FormatBoardHeader(3780, 2362) + FormatBoardOutline(-3780, -2362) + ";\r\n");
    EXPECT_FALSE(run.temp_left);
}

TEST(BoardRun, FailuresLeaveNoFiles) {
    struct Case {
        const char* what;
        std::string library; // description; none when empty
        std::string message; // after the progress lines that precede it
        bool creating_shown;
    } cases[] = {
        {"no library", "", "Cannot open %L\r\n", false},
        {"wrong magic", "magic tessaron-lib\nshape A\n", "Not an Plexor library : %L\r\n", true},
        {"offset beyond a signed seek", "shape A\noffset 0x80000000\n", "Error reading %L\r\n",
         true},
    };
    for (const Case& c : cases) {
        BoardRunner runner;
        BoardRun run = c.library.empty() ? runner.RunInFolder(false, 2900, 2050)
                                         : runner.Run(BoardLibraryBytes(c.library), false);
        std::string message = c.message;
        message.replace(message.find("%L"), 2, run.library_path);
        std::string expected = "Opening  lib-file " + run.library_path + "\r\n";
        if (c.creating_shown) expected += "Creating ddf-file " + run.design_path + "\r\n";
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.console, expected + message) << c.what;
        EXPECT_FALSE(runner.folder().Exists("LIB.ddf")) << c.what;
        EXPECT_FALSE(runner.folder().Exists("LIB.DD$")) << c.what;
        EXPECT_FALSE(run.temp_left) << c.what;
    }
}

TEST(BoardRun, DesignOrTemporaryFileCannotBeCreated) {
    struct Case {
        const char* blocker; // a folder where the run wants a file
        const char* path_suffix;
    } cases[] = {{"LIB.ddf", "LIB.ddf"}, {"LIB.D$$", "LIB.D$$"}};
    for (const Case& c : cases) {
        BoardRunner runner;
        // Write creates missing parent folders, so writing "LIB.ddf/keep" turns LIB.ddf into a
        // folder, and no file of that name can be opened for writing.
        runner.folder().Write(std::string(c.blocker) + "/keep", "");
        BoardRun run = runner.Run(BoardLibraryBytes(""), false);
        EXPECT_EQ(run.status, 1) << c.blocker;
        // Searching from the end skips the progress lines, whose number differs between the two
        // cases.
        EXPECT_EQ(run.console.substr(run.console.rfind("Cannot create")),
                  "Cannot create " + runner.folder().File(c.path_suffix) + ".\r\n")
            << c.blocker;
    }
}

TEST(BoardRun, LibraryNamedLikeTheDesignIsKept) {
    // LIB.DDF and LIB.ddf name one file on DOS: creating the design would
    // empty the library before it is read.
    BoardRunner runner;
    runner.library_name = "LIB.DDF";
    const std::string library = BoardLibraryBytes("shape A\n" + kSquare);
    BoardRun run = runner.Run(library, false);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.console.substr(run.console.rfind("Cannot create")),
              "Cannot create " + run.design_path + ".\r\n");
    EXPECT_EQ(runner.folder().Read("LIB.DDF"), library);
    EXPECT_FALSE(run.temp_left);
}

TEST(BoardRun, LibraryNamedLikeTheTemporaryFileIsKept) {
    // The temporary shape file LIB.D$$ is created over a library of that name
    // in any letter case.
    for (const char* name : {"LIB.D$$", "lib.d$$"}) {
        BoardRunner runner;
        runner.library_name = name;
        const std::string library = BoardLibraryBytes("shape A\n" + kSquare);
        BoardRun run = runner.Run(library, false);
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.console, "Opening  lib-file " + run.library_path + "\r\nCreating ddf-file " +
                                   run.design_path + "\r\nCannot create " +
                                   runner.folder().File("LIB.D$$") + ".\r\n")
            << name;
        EXPECT_EQ(runner.folder().Read(name), library) << name;
        EXPECT_FALSE(runner.folder().Exists("LIB.ddf")) << name;
    }
}

#ifndef _WIN32
TEST(BoardRun, ADeviceIsNoDesignToReplace) {
    // The design and the temporary file are plain files; a name that stands
    // for a device is refused before anything is written.
    for (const char* name : {"LIB.ddf", "LIB.D$$"}) {
        BoardRunner runner;
        ASSERT_EQ(symlink("/dev/full", runner.folder().File(name).c_str()), 0);
        BoardRun run = runner.Run(BoardLibraryBytes("shape A\n" + kSquare), false);
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.console.substr(run.console.rfind("Cannot create")),
                  "Cannot create " + runner.folder().File(name) + ".\r\n")
            << name;
        EXPECT_FALSE(runner.folder().Exists("LIB.DD$")) << name;
    }
}

TEST(BoardRun, AWriteFailureKeepsTheEarlierDesign) {
    // A file-size limit makes the writes fail part of the way through.
    BoardRunner runner;
    runner.folder().Write("LIB.ddf", "earlier design");
    std::string description;
    for (int i = 0; i < 40; ++i)
        description += "shape S" + std::to_string(i) + "\n" + kSquare;
    // Written by the parent, before any size limit applies, so the library is complete.
    runner.folder().Write(runner.library_name, BoardLibraryBytes(description));
    // The limit is set in a child because a lowered hard limit can't in general be raised again
    // and would hamper the later tests. The child leaves through _exit, so its copy of runner does
    // not delete the folder that the parent checks afterwards.
    ChildResult child = RunInChild([&] {
        // The default action of SIGXFSZ ends the process. When it is ignored, the write past 4096
        // bytes returns an error that the run can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        BoardRun run = runner.RunInFolder(true, 2900, 2050);
        // The child's memory is lost when it exits, so console and status travel back through its
        // standard output.
        std::printf("%s|%d", run.console.c_str(), run.status);
    });
    EXPECT_EQ(child.out.substr(child.out.rfind("Error writing")),
              "Error writing " + runner.folder().File("LIB.ddf") + "\r\n|1");
    // The old contents must survive, so the failed writes may not have touched LIB.ddf itself.
    EXPECT_EQ(runner.folder().Read("LIB.ddf"), "earlier design");
    EXPECT_FALSE(runner.folder().Exists("LIB.DD$"));
    EXPECT_FALSE(runner.folder().Exists("LIB.D$$"));
}
#endif

} // namespace
