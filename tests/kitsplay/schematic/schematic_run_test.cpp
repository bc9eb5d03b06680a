/*
 * Runs the schematic conversion on libraries built in memory and checks the sheet, the console
 * text and the status. A test describes a library as text or fills a SchematicLibrary,
 * BuildSchematicLibrary turns it into bytes, and a SheetRunner with a folder of its own runs it
 * and returns a SheetRun. Status 0 means a finished sheet, even if the page filled up, 2 means
 * that cut records were left out, and 1 is a failure that leaves the library and an earlier sheet
 * as they were. Tests that limit the file size run in a child process.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

#include "common/child_process.h"
#endif

#include "common/golden.h"
#include "demo_library.h"
#include "schematic_library.h"
#include "sheet_run.h"

namespace {

std::string Library(const std::string& description) {
    return BuildSchematicLibrary(ParseSchematicDescription(description));
}

// The frame is the half page of 2900 by 2050 with 100 added on each side, giving 3000 and 2150.
const std::string kHeaderWithoutPlace =
    "*P CAP\r\n1 50 00000000\r\n-3000, -2150, 3000, 2150, 50;\r\n*R LIB\r\n";
// Ends the sheet whether or not it holds symbols or placements, so a test can append it to
// whatever it expects.
const std::string kClosing = "\r\n;\r\n\r\n**\r\n";

// Without placing, the console text ends at the total: no board size is calculated.
TEST(SchematicRun, WritesEverySymbolWithoutPlacingThem) {
    SheetRunner runner;
    SheetRun run = runner.Run(Library(kDemoLibrary), false);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.sheet, Golden("schematic/golden", "demo.sch"));
    EXPECT_EQ(run.console, "Opening library " + runner.LibraryPathText() +
                               "\r\nCreating sch-file " + runner.SheetPathText() +
                               "\r\n\r\nTotal number of symbols : 4\r\n\r\n");
    EXPECT_FALSE(run.temp_exists);
}

// Half sizes of 0 and 0 ask for a search of the page size, and the size found is reported on the
// console.
TEST(SchematicRun, PlacesEverySymbolOnTheSearchedPage) {
    SheetRunner runner;
    SheetRun run = runner.Run(Library(kDemoLibrary), true, 0, 0);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.sheet, Golden("schematic/golden", "demo_placed.sch"));
    EXPECT_NE(run.console.find("\r\nTotal number of symbols : 4\r\n\r\n\r\nCalculating board size"
                               ", determined at (2998, 2160)\r\n"),
              std::string::npos)
        << run.console;
    EXPECT_FALSE(run.temp_exists);
}

TEST(SchematicRun, EmptyDirectoryGivesHeaderAndClosingOnly) {
    // The frame is half the board plus 100 on each side: the searched board of 1498 by 1078 gives
    // 749 + 100 = 849 and 539 + 100 = 639. The search needs both halves to be 0. In the last case
    // only the height is 0, so the page is taken as given, with 0 + 100 = 100, and no calculation
    // is reported.
    struct {
        bool place;
        int32_t half_width, half_height;
        std::string frame, console_tail;
    } cases[] = {
        {false, 2900, 2050, "-3000, -2150, 3000, 2150, 50;", "Total number of symbols : 0\r\n\r\n"},
        {true, 0, 0, "-849, -639, 849, 639, 50;",
         "Total number of symbols : 0\r\n\r\n\r\nCalculating board size, determined at (1498, "
         "1078)\r\n"},
        {true, 1000, 0, "-1100, -100, 1100, 100, 50;", "Total number of symbols : 0\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SheetRunner runner;
        SheetRun run = runner.Run(Library(""), c.place, c.half_width, c.half_height);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.sheet, "*P CAP\r\n1 50 00000000\r\n" + c.frame + "\r\n*R LIB\r\n" + kClosing);
        EXPECT_EQ(run.console.substr(run.console.size() - c.console_tail.size()), c.console_tail);
    }
}

// The zero offset of TWO works as an end mark: neither TWO nor the valid THREE behind it is read,
// and the total is 1. This is a normal end with status 0, unlike a record that is cut short. ONE
// is placed 500 inside the lower left corner, at -2000 + 500 = -1500 on both axes.
TEST(SchematicRun, ARecordOffsetOfZeroEndsThePass) {
    SheetRunner runner;
    SheetRun run = runner.Run(Library("symbol ONE\nextent 10 10\n"
                                      "symbol TWO\noffset 0\n"
                                      "symbol THREE\nextent 10 10\n"),
                              true, 2000, 2000);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.sheet, "*P CAP\r\n1 50 00000000\r\n-2100, -2100, 2100, 2100, 50;\r\n*R LIB\r\n"
                         "*SONE\r\n10 10\r\n;\r\n;\r\n;\r\n\r\n;\r\n"
                         "*C -1500 -1500 0 ONE\r\n;\r\n" +
                             kClosing);
    EXPECT_NE(run.console.find("Total number of symbols : 1\r\n"), std::string::npos);
}

TEST(SchematicRun, AFullPageKeepsThePlacementsWritten) {
    // Rows of three on a 5000 by 2000 page: the second row reaches past the top.
    std::string description;
    // Placing starts 500 inside the corner, at -2500 + 500 = -2000 and -1000 + 500 = -500. Each
    // step is the extent plus 400, so the row goes on at -600 and 800. A fourth symbol at 2200
    // would reach 3200, past 2500, and a second row at 900 would reach 1900, past 1000.
    for (const char* name : {"A", "B", "C", "D", "E"})
        description += std::string("symbol ") + name + "\nextent 1000 1000\n";
    SheetRunner runner;
    SheetRun run = runner.Run(Library(description), true, 2500, 1000);
    EXPECT_EQ(run.status, 0);
    // The text starts at the definition of E, the last symbol, to show that definitions are
    // written even for symbols that find no place. Only A, B and C have placement lines.
    const std::string placements = "*SE\r\n1000 1000\r\n;\r\n;\r\n;\r\n\r\n;\r\n"
                                   "*C -2000 -500 0 A\r\n;\r\n"
                                   "*C -600 -500 0 B\r\n;\r\n"
                                   "*C 800 -500 0 C\r\n;\r\n";
    // Cuts off as many characters as are expected, so the comparison also proves that nothing
    // comes between the last placement and the closing.
    const std::string tail =
        run.sheet.substr(run.sheet.size() - placements.size() - kClosing.size());
    EXPECT_EQ(tail, placements + kClosing);
    EXPECT_NE(run.console.find("\r\nBoard full after 3 components placed. Please try a larger "
                               "pagesize.\r\n"),
              std::string::npos)
        << run.console;
}

TEST(SchematicRun, SymbolsTooBigForAnyTrialPageUseTheLargest) {
    std::string description;
    for (int i = 0; i < 20; ++i)
        description += "symbol BIG" + std::to_string(i) + "\nextent 30000 30000\n";
    SheetRunner runner;
    SheetRun run = runner.Run(Library(description), true, 0, 0);
    EXPECT_EQ(run.status, 0);
    // The frame again follows from the board size reported below: 96372 / 2 + 100 = 48286 and
    // 69476 / 2 + 100 = 34838.
    const std::string header =
        "*P CAP\r\n1 50 00000000\r\n-48286, -34838, 48286, 34838, 50;\r\n*R LIB\r\n";
    EXPECT_EQ(run.sheet.substr(0, header.size()), header);
    // Three to a row, two rows: the page is full after the sixth.
    for (const char* line :
         {"*C -47686 -34238 0 BIG0\r\n", "*C -17250 -34238 0 BIG1\r\n",
          "*C 13150 -34238 0 BIG2\r\n", "*C -47686 -3800 0 BIG3\r\n", "*C 13150 -3800 0 BIG5\r\n"})
        EXPECT_NE(run.sheet.find(line), std::string::npos) << line;
    // In a placement the name is followed by a line with a semicolon, in a definition by the
    // extents. The pattern therefore finds a placement of BIG6 but not its definition, which may
    // well be in the sheet.
    EXPECT_EQ(run.sheet.find("BIG6\r\n;"), std::string::npos);
    EXPECT_NE(run.console.find("determined at (96372, 69476)\r\n\r\nBoard full after 6 components"),
              std::string::npos)
        << run.console;
}

// A record that the end of the file cuts is dropped as a whole, without even its name line, and
// the run still writes a sheet. Status 2 tells this from a clean run and from a failure.
TEST(SchematicRun, RecordsCutShortAreLeftOut) {
    SchematicLibrary far;
    far.symbols.resize(1);
    far.symbols[0].name = "FAR";
    far.symbols[0].record_offset = 100000; // past the end, still reachable
    SchematicLibrary texts_missing;
    texts_missing.symbols.resize(1);
    texts_missing.symbols[0].name = "T";
    // The texts stay empty and the offsets are given directly: 30000 points far past the end of
    // this small file and -30000 to before its start.
    texts_missing.symbols[0].attributes = {{{1, 2, 3, 4, 5}, 6, 7, "", "", 30000, -30000}};
    // One symbol: its record starts after the directory and the end mark.
    const size_t record = 34 + 2 * 22;
    // The four counts and two extents take 12 bytes, so 14 bytes keep only the first word, 10, of
    // the four-value element.
    const std::string cut =
        Library("symbol CUT\nextent 5 6\nfour 10 20 1 2\n").substr(0, record + 14);
    struct {
        const char* what;
        std::string library;
    } cases[] = {
        {"record past the end", BuildSchematicLibrary(far)},
        {"record cut after a word", cut},
        {"texts out of reach", BuildSchematicLibrary(texts_missing)},
    };
    for (const auto& c : cases) {
        SheetRunner runner;
        SheetRun run = runner.Run(c.library, false);
        EXPECT_EQ(run.status, 2) << c.what;
        // Nothing of the symbol may show between header and closing, although part of its record
        // was readable.
        EXPECT_EQ(run.sheet, kHeaderWithoutPlace + kClosing) << c.what;
        EXPECT_NE(run.console.find("\r\nTotal number of symbols : 0\r\n"), std::string::npos)
            << c.what;
        EXPECT_FALSE(run.temp_exists) << c.what;
    }
}

TEST(SchematicRun, AttributeTextsAreWholeWhereverTheyLie) {
    // Long runs of white space and words of the full 63 bytes, at positions
    // that cross every short stretch a reader may fetch at a time.
    const struct {
        // The blanks go in front of a name once and in front of its value twice, so the longest
        // run is 1026 characters. A length of 63 is the longest text that is accepted; 64 fails,
        // as FailuresSayWhyAndLeaveNoFiles shows.
        size_t blanks;
        size_t length;
    } texts[] = {{0, 63}, {100, 63}, {1, 1}, {300, 63}, {7, 63}, {513, 2}, {60, 63}};
    SchematicLibrary library;
    library.symbols.resize(1);
    library.symbols[0].name = "S";
    std::string lines;
    for (size_t i = 0; i < std::size(texts); ++i) {
        std::string blanks;
        // Goes round all four kinds of white space, so each of them has to be skipped.
        for (size_t k = 0; k < texts[i].blanks; ++k)
            blanks += " \t\r\n"[k % 4];
        std::string name, value;
        for (size_t k = 0; k < texts[i].length; ++k) {
            // The first letter shifts with i, by one for names and by three for values, so a text
            // read from the wrong place does not match.
            name += static_cast<char>('A' + (i + k) % 26);
            value += static_cast<char>('a' + (i * 3 + k) % 26);
        }
        // Taken before the blanks are appended, so the offset points at the white space and the
        // reader has to skip it to reach the text. The areas grow to 1306 and 2294 bytes, well
        // within the range of int16_t.
        const int16_t name_at = static_cast<int16_t>(library.name_area_head.size());
        const int16_t value_at = static_cast<int16_t>(library.value_area_head.size());
        library.name_area_head += blanks + name + " ";
        library.value_area_head += blanks + blanks + value + "\r\n";
        library.symbols[0].attributes.push_back(
            {{static_cast<int16_t>(i), 0, 0, 0, 0}, 0, 0, "", "", name_at, value_at});
        // The attribute's first word is i and the other six numbers are 0, which ties each line to
        // its own pair of texts.
        lines += std::to_string(i) + " 0 0 0 0 0 0 " + name + "=" + value + "\r\n";
    }
    SheetRunner runner;
    SheetRun run = runner.Run(BuildSchematicLibrary(library), false);
    EXPECT_EQ(run.status, 0) << run.console;
    EXPECT_EQ(run.sheet,
              kHeaderWithoutPlace + "*SS\r\n0 0\r\n;\r\n;\r\n;\r\n" + lines + ";\r\n" + kClosing);
}

// These failures end the run before the total is printed, so the console holds just the two
// progress lines and the message. Neither a sheet nor a temporary file may remain.
TEST(SchematicRun, FailuresSayWhyAndLeaveNoFiles) {
    const std::string good = Library("symbol ONE\nattr 0 0 0 0 0 0 0 REF U?\nsymbol TWO\n");
    SchematicLibrary far, long_name, long_value;
    far.symbols.resize(1);
    // This is one more than the largest signed 32-bit number. Unlike the offset 100000 in
    // RecordsCutShortAreLeftOut, which is only past the end, it fails the whole run.
    far.symbols[0].record_offset = 0x80000000u;
    // The bad name belongs to the second symbol, so the failure comes after a record that reads
    // well.
    long_name.symbols.resize(2);
    long_name.symbols[1].attributes = {{{}, 0, 0, std::string(64, 'N'), "V", {}, {}}};
    long_value.symbols.resize(1);
    long_value.symbols[0].attributes = {{{}, 0, 0, "N", std::string(64, 'V'), {}, {}}};
    std::string line_feed = good;
    line_feed[8] = '\n';
    const std::string read_error = "Error in reading library.\r\n";
    // The other signature replaces the first 12 bytes and keeps the rest of a good library. The
    // cut at 60 leaves the 34 bytes of the header, one whole entry of 22 and 4 bytes of the
    // second.
    struct {
        const char* what;
        std::string library;
        std::string message; // after the two progress lines; {} is the library path
    } cases[] = {
        {"other signature", "Tessaron-LIB" + good.substr(12), "Not an Quillon library : {}\r\n"},
        {"line feed in the signature", line_feed, "Not an Quillon library : {}\r\n"},
        {"directory cut short", good.substr(0, 60), read_error},
        {"record out of reach", BuildSchematicLibrary(far), read_error},
        {"attribute name of 64 bytes", BuildSchematicLibrary(long_name), read_error},
        {"attribute value of 64 bytes", BuildSchematicLibrary(long_value), read_error},
    };
    for (const auto& c : cases) {
        SheetRunner runner;
        SheetRun run = runner.Run(c.library, true, 0, 0);
        std::string message = c.message;
        if (message.find("{}") != std::string::npos)
            message.replace(message.find("{}"), 2, runner.LibraryPathText());
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.console, "Opening library " + runner.LibraryPathText() +
                                   "\r\nCreating sch-file " + runner.SheetPathText() + "\r\n" +
                                   message)
            << c.what;
        EXPECT_FALSE(run.sheet_exists) << c.what;
        EXPECT_FALSE(run.temp_exists) << c.what;
        EXPECT_FALSE(runner.folder().Exists("LIB.SC$")) << c.what;
    }
}

// The first symbol is good and the failure comes with the second, so the old sheet must outlive a
// run that has already read part of the library.
TEST(SchematicRun, ATooLongTextKeepsTheEarlierSheet) {
    SchematicLibrary library;
    library.symbols.resize(2);
    library.symbols[0].name = "FIRST";
    library.symbols[1].attributes = {{{}, 0, 0, std::string(64, 'N'), "V", {}, {}}};
    SheetRunner runner;
    runner.folder().Write(runner.sheet_name, "earlier sheet");
    SheetRun run = runner.Run(BuildSchematicLibrary(library), false);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.sheet, "earlier sheet");
    EXPECT_FALSE(run.temp_exists);
}

TEST(SchematicRun, FilesThatCannotBeOpenedOrCreated) {
    {
        SheetRunner runner;
        SheetRun run = runner.RunWithoutLibrary();
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.console, "Opening library " + runner.LibraryPathText() +
                                   "\r\nCannot open : " + runner.LibraryPathText() + "\r\n");
        EXPECT_FALSE(run.sheet_exists);
    }
    {
        SheetRunner runner;
        runner.sheet_name = "MISSING/LIB.sch";
        SheetRun run = runner.Run(Library(kDemoLibrary), false);
        EXPECT_EQ(run.status, 1);
        // Compares from the line break before the message to the end of the text, so nothing may
        // be printed after the message.
        EXPECT_EQ(run.console.substr(run.console.find("\r\nCannot")),
                  "\r\nCannot create " + runner.SheetPathText() + ".\r\n");
    }
    {
        SheetRunner runner;
        runner.temp_name = "LIB.S$$/"; // a folder of the temporary file's name
        runner.folder().Write("LIB.S$$/keep", "");
        SheetRun run = runner.Run(Library(kDemoLibrary), false);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.console.substr(run.console.find("\r\nCannot")),
                  "\r\nCannot create " + runner.folder().File("LIB.S$$") + ".\r\n");
        // When the temporary file cannot be created, the sheet must not be left behind either.
        EXPECT_FALSE(run.sheet_exists);
    }
}

TEST(SchematicRun, LibraryNamedLikeTheSheetIsKept) {
    // LIB.SCH and LIB.sch name one file on DOS: creating the sheet would empty
    // the library before it is read.
    SheetRunner runner;
    // The names differ only in letter case, and the run has to refuse them also where the file
    // system would keep two separate files.
    runner.library_name = "LIB.SCH";
    const std::string library = Library(kDemoLibrary);
    SheetRun run = runner.Run(library, false);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.console, "Opening library " + runner.LibraryPathText() +
                               "\r\nCreating sch-file " + runner.SheetPathText() +
                               "\r\nCannot create " + runner.SheetPathText() + ".\r\n");
    // The bytes are compared, since a library that was emptied would still exist.
    EXPECT_EQ(runner.folder().Read("LIB.SCH"), library);
    EXPECT_FALSE(run.temp_exists);
}

TEST(SchematicRun, LibraryNamedLikeTheTemporaryFileIsKept) {
    // The temporary file LIB.S$$ is created over a library of that name in any
    // letter case.
    for (const char* name : {"LIB.S$$", "lib.s$$"}) {
        SheetRunner runner;
        runner.library_name = name;
        const std::string library = Library(kDemoLibrary);
        SheetRun run = runner.Run(library, false);
        EXPECT_EQ(run.status, 1) << name;
        // The message names the temporary file in the runner's own spelling, also when the library
        // is called lib.s$$.
        EXPECT_EQ(run.console, "Opening library " + runner.LibraryPathText() +
                                   "\r\nCreating sch-file " + runner.SheetPathText() +
                                   "\r\nCannot create " + runner.TempPathText() + ".\r\n")
            << name;
        EXPECT_EQ(runner.folder().Read(name), library) << name;
        EXPECT_FALSE(run.sheet_exists) << name;
    }
}

TEST(SchematicRun, LargeDefinitionsComeOutWhole) {
    // 300 symbols of 1500 points make about 5 MB of definitions, each block
    // larger than a piece of the formatting. Each must come out as the one
    // symbol's definition in a sheet of its own.
    auto symbol = [](const std::string& name) {
        SchematicSymbol s;
        s.name = name;
        for (int i = 0; i < 1500; ++i)
            s.points.push_back(SchematicPoint{static_cast<int16_t>(i), static_cast<int16_t>(-i)});
        return s;
    };
    // A definition followed by another, without its name line.
    auto body = [](const std::string& sheet, size_t at) {
        // Skips the name line and stops at the next "*S". After the last definition there is no
        // further "*S", and the result would run on through the placements to the end of the
        // sheet.
        const size_t after_name = sheet.find("\r\n", at) + 2;
        return sheet.substr(after_name, sheet.find("*S", after_name) - after_name);
    };
    SchematicLibrary two;
    // Both symbols have the same points. TWO is there only to end the definition of ONE, as body
    // needs.
    two.symbols = {symbol("ONE"), symbol("TWO")};
    const SheetRun small = SheetRunner().Run(BuildSchematicLibrary(two), false);
    ASSERT_EQ(small.status, 0) << small.console;
    const std::string expected = body(small.sheet, small.sheet.find("*SONE"));

    SchematicLibrary many;
    for (int i = 0; i < 300; ++i)
        many.symbols.push_back(symbol("S" + std::to_string(i)));
    SheetRunner runner;
    const SheetRun run = runner.Run(BuildSchematicLibrary(many), true, 0, 0);
    ASSERT_EQ(run.status, 0) << run.console;
    ASSERT_GT(run.sheet.size(), 300 * expected.size());
    size_t at = 0;
    for (int i = 0; i < 300; ++i) {
        // The line break belongs to the search text: without it "*SS1" would also match "*SS10".
        const std::string name_line = "*SS" + std::to_string(i) + "\r\n";
        at = run.sheet.find(name_line, at);
        ASSERT_NE(at, std::string::npos) << i;
        // The last is followed by the placements.
        const std::string got = i < 299 ? body(run.sheet, at)
                                        : run.sheet.substr(at + name_line.size(), expected.size());
        // Compares to a bool, so a mismatch names the definition instead of printing two texts of
        // about 17 KB.
        ASSERT_TRUE(got == expected) << "definition " << i;
        // Steps past the start of this name line, so the next search, and the check after the loop
        // that no more definitions follow, cannot find the same line again.
        ++at;
    }
    EXPECT_EQ(run.sheet.find("*S", at), std::string::npos);
    EXPECT_FALSE(run.temp_exists);
}

#ifndef _WIN32
TEST(SchematicRun, AFailedWriteIsAFailure) {
    // A file-size limit makes the writes fail part of the way through: the
    // sheet's, within its definitions or only in the placements after them.
    // The definitions never reach the temporary file.
    SchematicLibrary library;
    library.symbols.resize(200);
    const std::string bytes = BuildSchematicLibrary(library);
    // A first run without a limit gives the full size, from which the second limit is taken.
    const size_t sheet_size = SheetRunner().Run(bytes, true, 0, 0).sheet.size();
    // 1024 bytes end within the definitions. Ten bytes short of the full size falls inside the 11
    // characters of kClosing, after all the definitions, so an error that shows only at the very
    // end must be noticed too.
    for (const rlim_t size_limit : {rlim_t{1024}, rlim_t{sheet_size - 10}}) {
        SheetRunner runner;
        runner.folder().Write(runner.library_name, bytes);
        runner.folder().Write(runner.sheet_name, "earlier sheet");
        // The limit holds for the whole process, and once the hard limit is lowered an ordinary
        // process cannot raise it again. The child keeps it away from the other tests, and the
        // files it needs are written before it starts.
        ChildResult child = RunInChild([&] {
            // By default SIGXFSZ ends the process. When it is ignored, the write returns an error
            // that the run can report.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{size_limit, size_limit};
            setrlimit(RLIMIT_FSIZE, &limit);
            SheetRun run = runner.RunInFolder(true, 0, 0);
            std::printf("%s|%d", run.console.c_str(), run.status);
        });
        // The message must be the last console text, directly followed by the bar and the status 1
        // that the child prints.
        EXPECT_EQ(child.out.substr(child.out.rfind("Cannot write")),
                  "Cannot write " + runner.SheetPathText() + ".\r\n|1")
            << size_limit;
        EXPECT_EQ(runner.folder().Read(runner.sheet_name), "earlier sheet") << size_limit;
        EXPECT_FALSE(runner.folder().Exists(runner.temp_name)) << size_limit;
        EXPECT_FALSE(runner.folder().Exists("LIB.SC$")) << size_limit;
    }
}

// Has static storage because the handler is a lambda without captures, and this type because a
// signal handler may write to it. The child counts in its own memory, so it prints the number for
// the parent to read.
volatile std::sig_atomic_t refused_writes = 0;

TEST(SchematicRun, AWriteFailureEarlyInALargeLibraryEndsTheWriting) {
    // About 5 MB of definitions, formatted straight into the sheet, against
    // a 4 KB limit: the first write past it fails the sheet, and no more
    // writes are tried (each try past the limit raises SIGXFSZ, counted
    // here).
    SchematicLibrary library;
    library.symbols.resize(300);
    // A line such as "1234 -567" takes 11 bytes with its line break, so 300 symbols of 1500 points
    // give about 4.95 million bytes.
    for (SchematicSymbol& symbol : library.symbols)
        symbol.points.assign(1500, SchematicPoint{1234, -567});
    const std::string bytes = BuildSchematicLibrary(library);
    SheetRunner runner;
    runner.folder().Write(runner.library_name, bytes);
    ChildResult child = RunInChild([&] {
        // The handler returns after counting, so the refused write fails with an error instead of
        // ending the process.
        std::signal(SIGXFSZ, [](int) { refused_writes = refused_writes + 1; });
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        SheetRun run = runner.RunInFolder(false, 2900, 2050);
        std::printf("%d|%s|%d", int(refused_writes), run.console.c_str(), run.status);
    });
    // The count comes before the first bar. The rest, console text and status, is compared whole,
    // and it shows that all 300 symbols were counted before the failure was reported.
    const size_t bar = child.out.find('|');
    const int refused = std::atoi(child.out.substr(0, bar).c_str());
    EXPECT_EQ(child.out.substr(bar + 1),
              "Opening library " + runner.LibraryPathText() + "\r\nCreating sch-file " +
                  runner.SheetPathText() + "\r\n\r\nTotal number of symbols : 300" +
                  "\r\n\r\nCannot write " + runner.SheetPathText() + ".\r\n|1");
    // A run that went on writing after the error would raise the signal again for each further
    // try, so a small count proves that it stopped.
    EXPECT_LE(refused, 2);
    EXPECT_EQ(runner.folder().Read(runner.library_name), bytes);
    // There was no earlier sheet here, so the failed run must leave none, not even a partial one
    // of 4096 bytes.
    EXPECT_FALSE(runner.folder().Exists(runner.sheet_name));
    EXPECT_FALSE(runner.folder().Exists(runner.temp_name));
}
#endif

} // namespace
