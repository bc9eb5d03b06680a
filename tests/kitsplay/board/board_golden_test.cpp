#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_runner.h"
#include "board_library.h"
#include "common/golden.h"
#include "common/run_program.h"

namespace {

// Three shapes: two pads with CR LF lines; eight pads with an arc and an
// outline over two lines; line feeds alone, a "%" line and no attributes.
const char kSmallLibrary[] = R"(
shape R0805
header R0805
header 0 0 0 0 0 100
header 0.000000
outline -100 -60 100 -60 100 60 -100 60 -100 -60
pad 0 1 ffffffff -80 0 1
pad 0 1 ffffffff 80 0 2
attr VALUE=?

shape DIP8
header DIP8
header 0 0 0 0 0 100
header 0.000000
outline -200 -200 200 -200 200 200
outline -200 200 -200 -200
pad 1 0 ffffffff -150 -150 1
pad 1 0 ffffffff -150 -50 2
pad 1 0 ffffffff -150 50 3
pad 1 0 ffffffff -150 150 4
pad 1 0 ffffffff 150 150 5
pad 1 0 ffffffff 150 50 6
pad 1 0 ffffffff 150 -50 7
pad 1 0 ffffffff 150 -150 8
arc 0 200 40 11520 11520
attr VALUE=NE555

shape TP
eol lf
text TP
text 0 0 0 0 0 100
text 100% copper
text -20,-20,20,20;
text 0,1,ffffffff,0,0,1,
text ;
text ;
text *SNEXT
)";

struct GoldenCase {
    std::vector<std::string> args;
    const char* golden;
    const char* console;   // after the banner, up to the count of shapes
    const char* placement; // after the count
    const char* design;    // where it lands, in the folder
};

TEST(BoardGolden, SmallLibraryThroughTheProgram) {
    const GoldenCase cases[] = {
        {{"/B", "PARTS/SMALL.LIB"},
         "small_unplaced.ddf",
         "Opening  lib-file PARTS/SMALL.LIB\r\nCreating ddf-file PARTS/SMALL.ddf\r\n",
         "",
         "PARTS/SMALL.ddf"},
        // Found whatever the case of its letters; on Linux the new design
        // is named as typed, in the folder found.
        {{"/b", "/p", "parts/small.lib"},
         "small_placed.ddf",
         ByBuild("Opening  lib-file PARTS/SMALL.LIB\r\nCreating ddf-file PARTS/SMALL.ddf\r\n",
                 "Opening  lib-file parts/small.lib\r\nCreating ddf-file parts/small.ddf\r\n"),
         "\r\nCalculating board size, determined at (2998, 2160)\r\n",
         ByBuild("PARTS/SMALL.ddf", "PARTS/small.ddf")},
    };
    for (const GoldenCase& c : cases) {
        TempFolder folder;
        folder.Write("PARTS/SMALL.LIB", BoardLibraryBytes(kSmallLibrary));
        ProgramResult result = RunKitsplay(folder.path(), c.args);
        EXPECT_EQ(result.status, 0) << c.golden;
        const std::string banner_end = "1999 Tessaron Technology BV\r\n";
        size_t after_banner = result.output.find(banner_end);
        ASSERT_NE(after_banner, std::string::npos) << result.output;
        EXPECT_EQ(result.output.substr(after_banner + banner_end.size()),
                  c.console + std::string("Number of shapes decompiled is 3\r\n") + c.placement)
            << c.golden;
        EXPECT_EQ(folder.Read(c.design), Golden("board/golden", c.golden)) << c.golden;
        EXPECT_FALSE(folder.Exists("PARTS/SMALL.D$$")) << c.golden;
    }
}

} // namespace
