// The command line of the real program: banner, usage, checks and statuses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board_library.h"
#include "common/run_program.h"
#include "model/paths.h"
#include "schematic_library.h"

#ifndef _WIN32
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Expected both for --help and when the mode or the library is not usable. The comparison is byte
// for byte. The banner ends with CR LF and this text begins with one, so an empty line stands
// between them.
const std::string kUsage = "\r\nKITSPLAY <options> <library-file>\r\n"
                           "\r\noptions:  /B          Plexor library decompile"
                           "\r\n          /C          Quillon library decompile"
                           "\r\n          /X:<x-size> x-size"
                           "\r\n          /Y:<y-size> y-size"
                           "\r\n          /P          Place components/symbols\r\n";
// Has no line break in front, unlike the usage text, so after an illegal option it continues that
// line: "Illegal option given Qx_size and/or y_size illegal."
const std::string kIllegalSize = "x_size and/or y_size illegal.\r\n";

struct ExactCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::vector<std::string> args;
    std::string output; // after the banner
    int status;
};

// The case's name is the test's name: its arguments are shown.
void PrintTo(const ExactCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.args);
}

class ProgramOutput : public testing::TestWithParam<ExactCase> {};

TEST_P(ProgramOutput, IsExact) {
    const ExactCase& c = GetParam();
    // The folder is empty, without a set-up file or a library, so the result depends on the
    // arguments alone.
    TempFolder folder;
    ProgramResult result = RunKitsplay(folder.path(), c.args);
    EXPECT_EQ(result.output, kBanner + c.output);
    EXPECT_EQ(result.status, c.status);
}

// The rows show the order of the checks: messages on illegal options come first, then the usage
// text, then the sizes. The size rows include /P, since sizes are checked only when placing. 54000
// is within the board limit but above the schematic limit of 50000. "/BOARD" is enough to pass the
// usage check but is not an exact mode, so the program ends with status 1 and prints nothing after
// the banner.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramOutput,
    testing::Values(
        ExactCase{"NoArguments", {}, kUsage, 1},
        ExactCase{"BothModes", {"/B", "/C", "LIB1"}, kUsage, 1},
        ExactCase{"NoMode", {"LIB1", "/P"}, kUsage, 1},
        ExactCase{"NoLibrary", {"/b", "/p"}, kUsage, 1},
        ExactCase{"EmptyLibraryArgument", {"/C", "", "LIB1"}, kUsage, 1},
        ExactCase{"IllegalOptionThenUsage",
                  {"/q", "/Z:3", "/C"},
                  "\r\nIllegal option given Q\r\nIllegal option given Z" + kUsage,
                  1},
        // Every argument is read before any check.
        ExactCase{"ChecksComeAfterAllArguments",
                  {"/B", "/P", "/X:54001", "/Q", "L"},
                  "\r\nIllegal option given Q" + kIllegalSize,
                  1},
        ExactCase{"BoardWidthAboveLimit", {"/b", "/p", "/x:54001", "lib1"}, kIllegalSize, 1},
        ExactCase{"BoardHeightAboveLimit", {"/B", "/P", "/Y:54001", "LIB1"}, kIllegalSize, 1},
        ExactCase{"SchematicWidthAboveLimit", {"/C", "/P", "/X:50001", "LIB1"}, kIllegalSize, 1},
        ExactCase{"NegativeHeight", {"/C", "/P", "/Y:-1", "LIB1"}, kIllegalSize, 1},
        ExactCase{
            "LaterSizeOverrides", {"/C", "/P", "/X:100", "/X:50001", "LIB1"}, kIllegalSize, 1},
        ExactCase{"SchematicLimitIsLower", {"/C", "/P", "/X:54000", "LIB1"}, kIllegalSize, 1},
        // Past the checks, the first argument alone chooses the run.
        ExactCase{"FirstArgumentNotAMode", {"/P", "/B", "LIB1"}, "", 1},
        ExactCase{"FirstArgumentLongerThanAMode", {"/BOARD", "LIB1"}, "", 1},
        ExactCase{"LibraryArgumentLongerThanAPath",
                  {"/C", std::string(kPathMax + 1, 'L')},
                  "\r\nLibrary name longer than " + std::to_string(kPathMax) + " characters.\r\n",
                  1}),
    [](const testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.name); });

// The conventions of a Linux program, on both builds.
TEST(ProgramConventions, HelpAndVersionEndWithStatusZero) {
    TempFolder folder;
    // The last list would be a complete run without --help, so it shows that the request wins over
    // the mode and the library wherever it stands.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"/B", "LIB", "--help"}}) {
        ProgramResult result = RunKitsplay(folder.path(), args);
        EXPECT_EQ(result.status, 0) << args[0];
        EXPECT_EQ(result.output, kBanner + kUsage) << args[0];
        EXPECT_EQ(result.errors, "") << args[0];
    }
    ProgramResult result = RunKitsplay(folder.path(), {"--version"});
    EXPECT_EQ(result.status, 0);
    // Nothing follows the banner, which itself carries the version.
    EXPECT_EQ(result.output, kBanner);
    EXPECT_EQ(result.errors, "");
}

// A small symbol library, enough for a whole schematic run.
std::string SymbolLibrary() {
    // One symbol, R, with an extent of 100 by 40; the other fields keep their defaults. The result
    // is the bytes of a library file, ready for TempFolder::Write.
    SchematicLibrary library;
    SchematicSymbol symbol;
    symbol.name = "R";
    symbol.x_extent = 100;
    symbol.y_extent = 40;
    library.symbols.push_back(symbol);
    return BuildSchematicLibrary(library);
}

struct RunCase {
    const char* name;
    std::vector<std::string> args;
    // With null no set-up file is written and the program uses its default folders.
    const char* setup_file; // QUILN.SET, when not null
    // Its case may differ from the case the program looks for, which is how the rows test the
    // matching on Linux.
    const char* library;    // where the library is written, in the folder
    // Searched for anywhere in the output after passing through Shown, so a row can use
    // backslashes for both builds. Rows whose letter case differs between the builds choose their
    // text with ByBuild.
    const char* expected_console;
    // Looked up with the exact spelling on Linux, so it also checks the case of the name that the
    // program writes.
    const char* sheet; // the sheet written, in the folder
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.args);
}

class SchematicRuns : public testing::TestWithParam<RunCase> {};

TEST_P(SchematicRuns, FindTheLibraryAndWriteTheSheet) {
    const RunCase& c = GetParam();
    TempFolder folder;
    folder.Write(c.library, SymbolLibrary());
    // Write makes the parent folders, so a small marker file is a way to have the folder there
    // before the run. Both possible sheet folders exist in every case, whichever one the row
    // names.
    folder.Write("sch/.keep", "");
    folder.Write("out/.keep", "");
    if (c.setup_file) folder.Write("QUILN.SET", c.setup_file);
    ProgramResult result = RunKitsplay(folder.path(), c.args);
    EXPECT_EQ(result.status, 0) << result.output;
    // The banner must stand at the very start, while the expected text may come anywhere after it.
    EXPECT_EQ(result.output.substr(0, kBanner.size()), kBanner);
    EXPECT_NE(result.output.find(Shown(c.expected_console)), std::string::npos) << result.output;
    EXPECT_TRUE(folder.Exists(c.sheet)) << c.sheet;
}

// Without /P, sizes of 90000 and -9000 do no harm, although the same values would be refused when
// placing. A path argument puts the sheet beside the library instead of in the default folder. In
// the set-up file the keys count in either case, spaces may surround the equals sign, and two
// backslashes after a folder still give a single separator. In the Ctrl-Z row the escape \x1a ends
// before the S, which is not a hex digit, so the text after it begins with SCHPA.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchematicRuns,
    testing::Values(
        // Upper-cased argument, default folders matched whatever their case.
        RunCase{
            "BareNameUsesDefaultFolders",
            {"/c", "lib1"},
            nullptr,
            "qllib/lib1.lib",
            ByBuild("\r\nOpening library QLLIB\\LIB1.lib\r\nCreating sch-file SCH\\LIB1.sch\r\n",
                    "\r\nOpening library QLLIB/lib1.lib\r\nCreating sch-file SCH/lib1.sch\r\n"),
            ByBuild("sch/LIB1.sch", "sch/lib1.sch")},
        RunCase{"PathArgumentKeepsTheFolder",
                {"/C", "/Q", "parts/lib1.l55"},
                nullptr,
                "PARTS/LIB1.L55",
                ByBuild("\r\nIllegal option given QOpening library PARTS/LIB1.L55\r\n"
                        "Creating sch-file PARTS/LIB1.sch\r\n",
                        "\r\nIllegal option given QOpening library parts/lib1.l55\r\n"
                        "Creating sch-file parts/lib1.sch\r\n"),
                ByBuild("PARTS/LIB1.sch", "PARTS/lib1.sch")},
        RunCase{"SizesWithoutPlaceAreIgnored",
                {"/C", "LIB1", "/X:90000", "/Y:-9000"},
                nullptr,
                "QLLIB/LIB1.LIB",
                "Creating sch-file SCH\\LIB1.sch\r\n",
                "sch/LIB1.sch"},
        RunCase{"SizesAtTheLimitAreAccepted",
                {"/C", "/P", "/X:50000", "/Y:40000", "LIB1"},
                nullptr,
                "QLLIB/LIB1.LIB",
                "Creating sch-file SCH\\LIB1.sch\r\n",
                "sch/LIB1.sch"},
        RunCase{"SetupFileChangesTheFolders",
                {"/C", "LIB1"},
                "libpa = mine\\\\\nSCHPA=out\nDDFPA=elsewhere\n",
                "MINE/LIB1.LIB",
                ByBuild("Reading QUILN.SET.\r\n\r\nOpening library MINE\\LIB1.lib\r\n"
                        "Creating sch-file OUT\\LIB1.sch\r\n",
                        "Reading QUILN.SET.\r\n\r\nOpening library mine/LIB1.lib\r\n"
                        "Creating sch-file out/LIB1.sch\r\n"),
                "out/LIB1.sch"},
        // Written by a DOS editor: CR LF lines, and a Ctrl-Z that ends the
        // file before what is left of an older text.
        RunCase{"SetupFileEndsAtCtrlZ",
                {"/C", "LIB1"},
                "libpa = mine\r\nSCHPA=out\r\n\x1aSCHPA=wrong\r\n",
                "MINE/LIB1.LIB",
                ByBuild("Reading QUILN.SET.\r\n\r\nOpening library MINE\\LIB1.lib\r\n"
                        "Creating sch-file OUT\\LIB1.sch\r\n",
                        "Reading QUILN.SET.\r\n\r\nOpening library mine/LIB1.lib\r\n"
                        "Creating sch-file out/LIB1.sch\r\n"),
                "out/LIB1.sch"},
        RunCase{"EmptySheetFolderIsTheCurrentFolder",
                {"/C", "LIB1"},
                "SCHPA=\n",
                "QLLIB/LIB1.LIB",
                "Reading QUILN.SET.\r\n\r\nOpening library QLLIB\\LIB1.lib\r\n"
                "Creating sch-file LIB1.sch\r\n",
                "LIB1.sch"}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// The instances of the parameterised suite are registered under "Cases/", so this plain test can
// share its name.
TEST(ProgramOutput, BoardSizesUpToTheLimitPassTheCheck) {
    // The first row sits exactly on the limit of 54000, and "/X" and "/Y:" without a number read
    // as 0, which passes too. Failures are labelled with args[2], so a row needs at least three
    // arguments.
    const std::vector<std::vector<std::string>> accepted = {
        {"/B", "/P", "/X:54000", "/Y:54000", "LIB1"},
        {"/B", "/P", "/X:40000", "/Y:30000", "LIB1"},
        {"/B", "/P", "LIB1"},
        {"/B", "/P", "/X", "/Y:", "LIB1"},
    };
    for (const auto& args : accepted) {
        TempFolder folder;
        ProgramResult result = RunKitsplay(folder.path(), args);
        EXPECT_EQ(result.output.find(kIllegalSize), std::string::npos) << args[2];
        // No library exists in the folder, so the status is left unchecked. The path in the output
        // is the proof that the program got past the size check and went on to look for the
        // library.
        EXPECT_NE(result.output.find(Shown("PXLIB\\LIB1.lib")), std::string::npos) << result.output;
    }
}

#ifdef _WIN32
TEST(ProgramPaths, PathLongerThan80CharactersIsRefused) {
    TempFolder folder;
    // 76 letters, a separator and LIB1 make 76 + 1 + 4 = 81 characters, one more than allowed even
    // before an extension is added.
    folder.Write("PLEXR.SET", "LIBPA=" + std::string(76, 'D') + "\n");
    ProgramResult result = RunKitsplay(folder.path(), {"/B", "LIB1"});
    EXPECT_EQ(result.output, kBanner + "Reading PLEXR.SET.\r\n\r\n"
                                       "\r\nPath of LIB1 longer than 80 characters.\r\n");
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, 1);
}
#endif

TEST(ProgramPaths, LibraryNamedLikeTheTemporaryFileIsRefusedAndKept) {
    // One row for each mode, because the sheet and the board description have temporary names of
    // their own, ending in S$$ and D$$.
    struct {
        const char* mode;
        const char* library; // in the folder
        std::string bytes;
        const char* output; // written beside the library, never created
    } cases[] = {
        {"/C", "LIBS/X.S$$", SymbolLibrary(), "LIBS/X.sch"},
        {"/B", "LIBS/X.D$$", BoardLibraryBytes(WholeShapeDescription("A")), "LIBS/X.ddf"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.Write(c.library, c.bytes);
        std::string argument = c.library;
        // Index 4 is the slash after "LIBS", so "LIBS/X.S$$" is passed as "LIBS\X.S$$". A row with
        // a folder name of another length would need another index.
        argument[4] = '\\';
        ProgramResult result = RunKitsplay(folder.path(), {c.mode, argument});
        EXPECT_EQ(result.status, 1) << c.mode;
        const std::string tail = "\r\nCannot create " + Shown(argument) + ".\r\n";
        // Guards the subtraction below: with an output shorter than tail the unsigned difference
        // would wrap around and substr would throw.
        ASSERT_GE(result.output.size(), tail.size()) << c.mode;
        EXPECT_EQ(result.output.substr(result.output.size() - tail.size()), tail) << c.mode << "\n"
                                                                                  << result.output;
        // The refusal has to come before the program writes to that name, or the user's library
        // would be lost; its bytes are therefore compared with the ones written.
        EXPECT_EQ(folder.Read(c.library), c.bytes) << c.mode;
        EXPECT_FALSE(folder.Exists(c.output)) << c.mode;
    }
}

// A Linux user's absolute or tab-completed path is the library on the POSIX
// build; whatever does not start at a root folder stays an option there,
// and the Windows build keeps the DOS rule for every argument.
TEST(ProgramPaths, AbsolutePathIsTheLibraryOnPosixOnly) {
    // The library lies in one folder and the program runs in another, so an output file found in
    // parts shows that the full path was followed.
    TempFolder parts;
    // Two shapes are needed for the check further down: on a board of 100 by 100 the first one
    // fits and the second finds it full.
    parts.Write("PXLIB/BIG.lib",
                BoardLibraryBytes(WholeShapeDescription("A") + WholeShapeDescription("B")));
    TempFolder work;
    // "/P/Q" still acts as /P, while "/tmp", "/no-such-root-folder/x.lib" and "/Q\\x" are expected
    // to be reported by the letters T, N and Q.
    const std::vector<std::string> options = {
        "/B", "/P/Q", "/X:100", "/Y:100", "/tmp", "/no-such-root-folder/x.lib", "/Q\\x"};
#ifndef _WIN32
    std::vector<std::string> args = options;
    args.push_back(parts.File("PXLIB/BIG.lib"));
    ProgramResult result = RunKitsplay(work.path(), args);
    EXPECT_EQ(result.status, 0) << result.output;
    // The message on Q ends without a line break, so the opening message follows directly. The
    // path is compared up to its first slash, since the rest changes with the temporary folder.
    const std::string head = kBanner + "\r\nIllegal option given T\r\nIllegal option given N"
                                       "\r\nIllegal option given QOpening  lib-file /";
    EXPECT_EQ(result.output.substr(0, head.size()), head);
    EXPECT_NE(result.output.find("Board full after 1 components placed"), std::string::npos)
        << result.output;
    EXPECT_TRUE(parts.Exists("PXLIB/BIG.ddf")) << result.output;
#else
    std::vector<std::string> args = options;
    // On Windows this argument is one more illegal option T. No library is left, so the usage text
    // and status 1 follow.
    args.push_back("/tmp/parts/PXLIB/BIG.lib");
    ProgramResult result = RunKitsplay(work.path(), args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, kBanner +
                                 "\r\nIllegal option given T\r\nIllegal option given N"
                                 "\r\nIllegal option given Q"
                                 "\r\nIllegal option given T" +
                                 kUsage);
#endif
}

#ifndef _WIN32
// A plain file at the root of the file system whose name does not begin
// with an option's letter: one that is there, or one made for the test
// (which needs root) and removed afterwards. Empty when there is none.
class FileAtTheRoot {
  public:
    FileAtTheRoot() {
        std::error_code error;
        // With an error code, a root folder that cannot be opened gives an empty loop instead of
        // an exception.
        for (const auto& entry : std::filesystem::directory_iterator("/", error)) {
            const std::string name = entry.path().filename().string();
            // is_regular_file follows links, hence the separate test for them. Names starting with
            // a letter of a real option are passed over, since an argument such as "/b.../x.lib"
            // would then set a mode instead of being reported as illegal.
            if (entry.is_regular_file(error) && !entry.is_symlink(error) &&
                std::string("BbCcPpXxYy").find(name[0]) == std::string::npos) {
                path_ = entry.path().string();
                return;
            }
        }
        // The name starts with k, which is not an option letter, and the process id keeps test
        // processes running at the same time apart.
        const std::string made = "/kitsplay-test-" + std::to_string(getpid());
        // The x in the mode makes fopen fail when the file already exists, so a file of someone
        // else is neither emptied nor later removed.
        if (std::FILE* file = std::fopen(made.c_str(), "wx")) {
            std::fclose(file);
            path_ = made_ = made;
        }
    }
    ~FileAtTheRoot() {
        // made_ is set only after this object has created the file, so a file that was merely
        // found stays in place.
        if (!made_.empty()) std::remove(made_.c_str());
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_, made_;
};

// Only a folder at the root makes an argument a path: one through a file
// there stays an option, and the library named after it is the one read.
TEST(ProgramPaths, APathThroughAFileAtTheRootStaysAnOption) {
    const FileAtTheRoot root_file;
    // The skip returns from the function it stands in, so it belongs in the test body and not in
    // the helper class.
    if (root_file.path().empty())
        GTEST_SKIP() << "no plain file at the root of the file system, and none can be made";
    TempFolder parts;
    parts.Write("PXLIB/BIG.lib", BoardLibraryBytes(WholeShapeDescription("A")));
    TempFolder work;
    // The first path leads through a plain file and must not be taken as the library; otherwise
    // the real one after it would be ignored.
    ProgramResult result =
        RunKitsplay(work.path(), {"/B", root_file.path() + "/x.lib", parts.File("PXLIB/BIG.lib")});
    EXPECT_EQ(result.status, 0) << root_file.path() << "\n" << result.output;
    // The .ddf file beside BIG.lib shows which of the two arguments was read as the library.
    EXPECT_TRUE(parts.Exists("PXLIB/BIG.ddf")) << root_file.path() << "\n" << result.output;
}
#endif

// On Linux a drive is a name like any other.
TEST(ProgramPaths, DriveLetterIsAFolderNameOnLinux) {
    TempFolder folder;
    ProgramResult result = RunKitsplay(folder.path(), {"/C", "a:\\parts\\lib1.l55"});
    // Both builds end with status 1, but the exact messages are compared on Linux alone.
    EXPECT_EQ(result.status, 1);
#ifndef _WIN32
    EXPECT_EQ(result.output, kBanner + "Opening library a:/parts/lib1.l55\r\n"
                                       "Cannot open : a:/parts/lib1.l55\r\n");
    // The console text says just that the file cannot be opened; the reason, here the folder that
    // does not exist, goes to standard error.
    EXPECT_EQ(result.errors, "kitsplay: a:/parts/lib1.l55: the folder a: does not exist\n");
#endif
}

#ifndef _WIN32
TEST(ProgramStatus, FullStandardOutputEnds255) {
    TempFolder folder;
    // Writes to /dev/full fail with "no space left on device". One call covers the path that ends
    // with the usage text, the other a run with a mode and a library.
    EXPECT_EQ(RunKitsplay(folder.path(), {}, "/dev/full").status, 255);
    EXPECT_EQ(RunKitsplay(folder.path(), {"/B", "LIB1"}, "/dev/full").status, 255);
}

// Starts the program with standard output closed, or on a pipe whose reader
// has gone.
int RunWithBrokenOutput(bool closed) {
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / KITSPLAY_PROGRAM).string();
    int ends[2];
    // -1 can never equal the expected 255, so a failure to set up the pipe shows as a failed test.
    if (pipe(ends) != 0) return -1;
    // No reader from the start, so the first write already breaks.
    close(ends[0]);
    pid_t child = fork();
    if (child == 0) {
        // With descriptor 1 closed a write fails because there is nowhere to write; in the other
        // branch it fails because the pipe has no reader.
        if (closed) {
            close(1);
        } else {
            dup2(ends[1], 1);
        }
        // Descriptor 1 already refers to the pipe where that is wanted, so the program starts
        // without a second copy of the writing end.
        close(ends[1]);
        execl(program.c_str(), program.c_str(), "/C", "LIB1", static_cast<char*>(nullptr));
        // Reached only when the program could not be started; 127 differs from the expected 255,
        // so this cannot pass as a success.
        _exit(127);
    }
    close(ends[1]);
    int status = 0;
    waitpid(child, &status, 0);
    // A program ended by SIGPIPE would give 128 + 13 = 141. The expected 255 therefore also shows
    // that it noticed the failed write and exited by itself.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ProgramStatus, ClosedOrBrokenStandardOutputEnds255) {
    EXPECT_EQ(RunWithBrokenOutput(true), 255);
    EXPECT_EQ(RunWithBrokenOutput(false), 255);
}
#endif

} // namespace
