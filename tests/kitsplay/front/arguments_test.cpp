/*
 * Checks how an argument list becomes a RunPlan or a Request, by direct calls inside the test
 * process. ReadPlan wraps ReadArguments in a capture of standard output, and Read flattens the
 * plan into one line, so a table row can state the outcome as a string. Separate tests cover the
 * length and spelling of the library argument, requests for help and version, and the page
 * constants and run mode that follow from the mode options.
 */
#include "front/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/stdout_capture.h"
#include "model/run_plan.h"

namespace {

struct ArgumentsCase {
    // Begins with the first real argument; there is no program name in front.
    std::vector<const char*> args;
    // "100 9000x-12 [L] 120" reads: board on, schematic and place off, width 9000, height -12,
    // library L, grid 120.
    const char* expected; // board, schematic, place, x, y, library, grid
    const char* console;
};

RunPlan ReadPlan(const std::vector<const char*>& args, std::string& console) {
    StdoutCapture capture;
    RunPlan plan = ReadArguments(static_cast<int>(args.size()), args.data());
    // Finishing the capture before returning leaves in console just what this one call printed,
    // replacing the text of an earlier call.
    console = capture.Finish();
    return plan;
}

std::string Read(const std::vector<const char*>& args, std::string& console) {
    const RunPlan plan = ReadPlan(args, console);
    const RunOptions& options = plan.options;
    return std::to_string(options.mode_board) + std::to_string(options.mode_schematic) +
           std::to_string(options.place) + " " + std::to_string(options.x_size) + "x" +
           std::to_string(options.y_size) + " [" + options.library_arg + "] " +
           std::to_string(plan.page_setup.grid);
}

// GoogleTest finds this through the namespace of the type and shows a failing case by its
// arguments. They become strings first, since bare character pointers would print with their
// addresses.
void PrintTo(const ArgumentsCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::vector<std::string>(c.args.begin(), c.args.end()));
}

class Arguments : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(Arguments, FillTheRunOptions) {
    const ArgumentsCase& c = GetParam();
    std::string console;
    // Read fills console, so this check has to come before the one on the console text.
    EXPECT_EQ(Read(c.args, console), c.expected);
    EXPECT_EQ(console, c.console);
}

// The rows fix the parsing rules. Option letters count in either case, and a size is read from the
// fourth character, so "/XY5" gives 5. Leading spaces are skipped but a tab gives 0, and reading
// stops at the first non-digit, so "12ab" gives 12. A later size replaces an earlier one, while
// the first library argument stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, Arguments,
    testing::Values(ArgumentsCase{{"/b", "lib1"}, "100 0x0 [LIB1] 120", ""},
                    ArgumentsCase{
                        {"/c", "/p", "a:\\x\\lib1.l55"}, "011 0x0 [A:\\X\\LIB1.L55] 50", ""},
                    ArgumentsCase{{"/B", "/X:9000", "/y:-12", "L"}, "100 9000x-12 [L] 120", ""},
                    ArgumentsCase{{"/X", "/Y:"}, "000 0x0 [] 0", ""},
                    ArgumentsCase{{"/X:  +77", "/Y:12ab"}, "000 77x12 [] 0", ""},
                    ArgumentsCase{{"/X:abc", "/Yes"}, "000 0x0 [] 0", ""},
                    ArgumentsCase{{"/X:\t5", "/Y: \t6"}, "000 0x0 [] 0", ""},
                    ArgumentsCase{{"/X:1", "/X:2"}, "000 2x0 [] 0", ""},
                    ArgumentsCase{{"/XY5"}, "000 5x0 [] 0", ""}, // the fourth character on
                    ArgumentsCase{{"/Board", "/Place", "/Cat"}, "111 0x0 [] 50", ""},
                    ArgumentsCase{{"first", "second"}, "000 0x0 [FIRST] 0", ""},
                    ArgumentsCase{{"/q", "/1", "L"},
                                  "000 0x0 [L] 0",
                                  "\r\nIllegal option given Q\r\nIllegal option given 1"}));

TEST(ArgumentsLimit, LibraryArgumentOfAPathsLengthFitsAndLongerIsFlagged) {
    std::string console;
    const std::string fits(kPathMax, 'a');
    RunPlan plan = ReadPlan({"/B", fits.c_str()}, console);
    EXPECT_FALSE(plan.options.library_arg_too_long);
    EXPECT_EQ(std::string(plan.options.library_arg), std::string(kPathMax, 'A'));
    const std::string too_long(kPathMax + 1, 'a');
    // One character above the limit sets the flag and leaves both library strings empty; the
    // argument "other" after it does not take the empty place.
    plan = ReadPlan({"/B", too_long.c_str(), "other"}, console);
    EXPECT_TRUE(plan.options.library_arg_too_long);
    EXPECT_STREQ(plan.options.library_arg, "");
    EXPECT_STREQ(plan.options.library_name, "");
}

// The sheet records the argument upper-cased on both builds; paths take it
// upper-cased on Windows only.
TEST(ArgumentsLimit, TheLibraryKeepsItsSpellingForPathsOnLinux) {
    std::string console;
    const RunPlan plan = ReadPlan({"/c", "Old Parts/My_Lib.lib"}, console);
    EXPECT_STREQ(plan.options.library_arg, "OLD PARTS/MY_LIB.LIB");
#ifdef _WIN32
    EXPECT_STREQ(plan.options.library_name, "OLD PARTS/MY_LIB.LIB");
#else
    EXPECT_STREQ(plan.options.library_name, "Old Parts/My_Lib.lib");
#endif
}

// The spelling has to match exactly, case included, so "--HELP" and "--versions" count as a normal
// run. With "--version" ahead of "-h" the version is expected.
TEST(ArgumentsRequest, HelpAndVersionAnywhereSpelledSo) {
    const struct {
        std::vector<const char*> args;
        Request request;
    } cases[] = {
        {{"--help"}, Request::kHelp},
        {{"/B", "-h", "LIB"}, Request::kHelp},
        {{"--version", "-h"}, Request::kVersion},
        {{"/B", "LIB"}, Request::kRun},
        {{"--HELP", "-H", "--versions"}, Request::kRun},
        {{}, Request::kRun},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AskedFor(static_cast<int>(c.args.size()), c.args.data()), c.request)
            << testing::PrintToString(std::vector<std::string>(c.args.begin(), c.args.end()));
}

TEST(ArgumentsModes, SetThePageConstants) {
    std::string console;
    const PageSetup board = ReadPlan({"/B"}, console).page_setup;
    EXPECT_EQ(board.margin_x, 0);
    EXPECT_EQ(board.margin_y, 1200);
    EXPECT_EQ(board.gap, 360);
    // The program's size check uses the same bound: 54000 passes for a board and 54001 is refused.
    // For a schematic the bound is 50000.
    EXPECT_EQ(board.size_limit, 54000);
    const PageSetup schematic = ReadPlan({"/C"}, console).page_setup;
    EXPECT_EQ(schematic.margin_x, 500);
    EXPECT_EQ(schematic.margin_y, 500);
    EXPECT_EQ(schematic.gap, 400);
    EXPECT_EQ(schematic.size_limit, 50000);
}

// The mode depends on the first argument alone and on its exact two-character form. "/Board" sets
// the board flag in the table above, yet here it leaves the mode at kNone, as does "/P" ahead of
// "/B".
TEST(ArgumentsModes, TheRunIsTheModeGivenFirst) {
    const struct {
        std::vector<const char*> args;
        RunMode mode;
    } cases[] = {
        {{"/b", "/c", "L"}, RunMode::kBoard}, {{"/C", "L"}, RunMode::kSchematic},
        {{"/P", "/B", "L"}, RunMode::kNone},  {{"L", "/B"}, RunMode::kNone},
        {{"/Board", "L"}, RunMode::kNone},    {{}, RunMode::kNone},
    };
    for (const auto& c : cases) {
        std::string console;
        EXPECT_EQ(ReadPlan(c.args, console).mode, c.mode)
            << testing::PrintToString(std::vector<std::string>(c.args.begin(), c.args.end()));
    }
}

} // namespace
