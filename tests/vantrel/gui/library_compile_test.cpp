// Tools, Library, Compile in the real shell, with the library compiler
// stand-in that really compiles.

#include "tools_gui_support.h"

#include "wait_until.h"
#include "window_probe.h"

#include <algorithm>
#include <tuple>

namespace rig {
namespace {

constexpr char kSourceTitle[] = "Source design file";
constexpr char kDestinationTitle[] = "Destination library name";
constexpr char kMagic[] = "Tessaron-LIB";
constexpr char kTooManyFiles[] = "Too many files selected for compile";

std::string BoardPath(const std::string& name) {
    return std::string(kBoardFolder) + "\\" + name;
}

// The file-name box of an explorer-style file dialog.
std::string FileNameShown(HWND dialog) {
    HWND box = GetDlgItem(dialog, 1148);
    if (box == nullptr) box = GetDlgItem(dialog, 1152);
    return WindowText(box);
}

class LibraryCompileTest : public ToolsGuiTest {
  protected:
    // Runs Compile up to the destination dialog with `typedSources` in the
    // file-name box of the first; the destination dialog, or nullptr.
    HWND ChooseSources(ShellProcess& shell, HWND window, const std::string& typedSources) {
        PostCommand(window, kLibraryCompileCommand);
        const HWND sources = shell.WaitForDialog(kSourceTitle);
        if (sources == nullptr) return nullptr;
        ChooseFileInDialog(sources, typedSources);
        return shell.WaitForDialog(kDestinationTitle);
    }
    // Names the destination; an existing one is replaced after the
    // confirmation that the dialog asks for.
    void ChooseDestination(ShellProcess& shell, HWND dialog, const std::string& destination,
                           bool replace) {
        ChooseFileInDialog(dialog, destination);
        if (!replace) return;
        const HWND confirm = shell.WaitForMessageBox();
        ASSERT_NE(confirm, nullptr) << "no confirmation";
        PostCommand(confirm, IDYES);
        ASSERT_TRUE(WaitUntil([&] { return IsWindow(confirm) == FALSE; }, kActionDeadline));
    }
    // Runs Compile through both dialogs: `typedSources` in the first,
    // `destination` in the second, confirmed when it is to be replaced.
    void ReachCompiler(ShellProcess& shell, HWND window, const std::string& typedSources,
                       const std::string& destination, bool replace = false) {
        const HWND dialog = ChooseSources(shell, window, typedSources);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NO_FATAL_FAILURE(ChooseDestination(shell, dialog, destination, replace));
    }
    // The whole command up to the compiler's end and the window's return.
    void Compile(ShellProcess& shell, HWND window, const std::string& typedSources,
                 const std::string& destination, bool replace = false) {
        ASSERT_NO_FATAL_FAILURE(ReachCompiler(shell, window, typedSources, destination, replace));
        CompilerHasRun(window);
    }
    void CompilerHasRun(HWND window) {
        ASSERT_TRUE(
            WaitUntil([&] { return StandInStarts("shapepak.exe").size() == 1; }, kStartDeadline));
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) != FALSE; }, kStartDeadline));
    }
    // The old library is settled (kept copy put back or removed) a moment
    // after the window takes input again. Wait for that before reading the
    // library: a reader holding it open keeps the copy from taking its name.
    static bool FolderHoldsOnly(const std::string& name) {
        return WaitUntil(
            [&] { return FilesInFolder(kLibraryFolder) == std::vector<std::string>{name}; },
            kActionDeadline);
    }
    std::string ExpectedLine(const std::vector<std::string>& sources,
                             const std::string& destination) {
        std::string line = ShortPath(SuitePath("shapepak.exe")) + " /n /b ";
        for (size_t i = 0; i < sources.size(); ++i)
            line += (i ? "+" : "") + ShortPath(sources[i]);
        return line + " " + ShortPath(destination);
    }
};

TEST_F(LibraryCompileTest, OneSourceIntoANewLibraryInTheProposedPlace) {
    WriteFileBytes(BoardPath("AMP.DDF"), DesignWith({"R0805", "SOT23"}));
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    const HWND dialog = ChooseSources(shell, window, BoardPath("AMP.DDF"));
    ASSERT_NE(dialog, nullptr);
    // The first design's name with ".l55", in the library folder: taken as it is.
    EXPECT_EQ(FileNameShown(dialog), "AMP.l55");
    PostCommand(dialog, IDOK);
    ASSERT_NO_FATAL_FAILURE(CompilerHasRun(window));

    const StandInStart start = StandInStarts("shapepak.exe").front();
    EXPECT_EQ(start.folder, kSuiteFolder);
    EXPECT_EQ(start.commandLine, ExpectedLine({BoardPath("AMP.DDF")}, LibraryPath("AMP.l55")));
    const auto library = ReadFileBytes(LibraryPath("AMP.l55"));
    ASSERT_TRUE(library.has_value());
    EXPECT_EQ(library->compare(0, 12, kMagic), 0);
    EXPECT_NE(library->find("R0805"), std::string::npos);
    EXPECT_NE(library->find("SOT23"), std::string::npos);
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_EQ(shell.WaitForMessageBox(milliseconds(0)), nullptr) << "no message on success";
    EXPECT_TRUE(shell.CloseAndWait());
}

TEST_F(LibraryCompileTest, TwoSourcesJoinedInTheDialogsOrder) {
    WriteFileBytes(BoardPath("AMP.DDF"), DesignWith({"R0805"}));
    WriteFileBytes(BoardPath("PSU.DDF"), DesignWith({"TO220"}));
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    // The dialog starts in the board folder, where the two names are typed.
    ASSERT_NO_FATAL_FAILURE(
        Compile(shell, window, "\"AMP.DDF\" \"PSU.DDF\"", LibraryPath("BOTH.L55")));
    const StandInStart start = StandInStarts("shapepak.exe").front();
    EXPECT_EQ(start.commandLine,
              ExpectedLine({BoardPath("AMP.DDF"), BoardPath("PSU.DDF")}, LibraryPath("BOTH.L55")));
    const auto library = ReadFileBytes(LibraryPath("BOTH.L55"));
    ASSERT_TRUE(library.has_value());
    EXPECT_NE(library->find("R0805"), std::string::npos);
    EXPECT_NE(library->find("TO220"), std::string::npos);
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

// The user agrees to replace it; the compiler finds it emptied.
TEST_F(LibraryCompileTest, AnExistingLibraryIsReplacedAfterConfirmation) {
    WriteFileBytes(BoardPath("AMP.DDF"), DesignWith({"R0805"}));
    WriteFileBytes(LibraryPath("AMP.L55"), "old library bytes");
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        Compile(shell, window, BoardPath("AMP.DDF"), LibraryPath("AMP.L55"), true));
    const auto record = StandInRecord("shapepak.exe");
    EXPECT_NE(std::find(record.begin(), record.end(),
                        "  0 bytes in " + ShortPath(LibraryPath("AMP.L55"))),
              record.end());
    const auto library = ReadFileBytes(LibraryPath("AMP.L55"));
    ASSERT_TRUE(library.has_value());
    EXPECT_EQ(library->compare(0, 12, kMagic), 0);
    EXPECT_TRUE(FolderHoldsOnly("AMP.L55")) << "the kept copy is removed";
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

struct FailedCompileCase {
    const char* what;
    std::vector<std::string> shapes; // of the design compiled
    const char* fault;               // SHAPEPAK_FAULT, see the stand-in
    const char* said;                // after the library's name
};

// Each failure, compiled over an existing library (true) and into a new one.
using FailedCompileParam = std::tuple<FailedCompileCase, bool>;

void PrintTo(const FailedCompileParam& param, std::ostream* out) {
    *out << std::get<0>(param).what
         << (std::get<1>(param) ? ", over a library" : ", a new library");
}

class FailedCompileTest : public LibraryCompileTest,
                          public testing::WithParamInterface<FailedCompileParam> {
  protected:
    void TearDown() override {
        SetEnvironmentVariableA("SHAPEPAK_FAULT", nullptr);
        LibraryCompileTest::TearDown();
    }
};

// A compiler that fails, or ends without writing, would leave a broken or
// empty file where the library was: the old library comes back byte for
// byte, a new one goes, and the user is told the compiler's status.
TEST_P(FailedCompileTest, LeavesTheLibraryAsItWasAndSaysSo) {
    const FailedCompileCase& c = std::get<0>(GetParam());
    const bool libraryExisted = std::get<1>(GetParam());
    WriteFileBytes(BoardPath("AMP.DDF"), DesignWith(c.shapes));
    SetEnvironmentVariableA("SHAPEPAK_FAULT", c.fault);
    const std::string old = std::string(kMagic) + std::string(10, '\0') + "old shapes\xff\r\n";
    const std::string library = LibraryPath("KEEP.L55");
    if (libraryExisted) WriteFileBytes(library, old);
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        ReachCompiler(shell, window, BoardPath("AMP.DDF"), library, libraryExisted));
    AnswerMessageBox(shell, "Failed to compile " + library + "\n" + c.said);
    EXPECT_EQ(StandInStarts("shapepak.exe").size(), 1u);
    if (libraryExisted) {
        ASSERT_TRUE(FolderHoldsOnly("KEEP.L55"));
        EXPECT_EQ(ReadFileBytes(library), old);
    } else {
        EXPECT_TRUE(
            WaitUntil([] { return FilesInFolder(kLibraryFolder).empty(); }, kActionDeadline))
            << "a new library is removed";
    }
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

// 40 shapes make a library of some kilobytes, half of which the compiler
// writes before it fails.
std::vector<std::string> ManyShapes() {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("R" + std::to_string(1000 + i));
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedCompileTest,
    testing::Combine(testing::Values(
                         FailedCompileCase{
                             "no shapes", {}, nullptr, "The compiler ended with status 1."},
                         FailedCompileCase{"half written", ManyShapes(), "part",
                                           "The compiler ended with status 1."},
                         FailedCompileCase{"status 0 and nothing written",
                                           {"R0805"},
                                           "nothing",
                                           "The compiler ended with status 0 but wrote nothing."}),
                     testing::Bool()),
    [](const testing::TestParamInfo<FailedCompileParam>& info) {
        return "Case" + std::to_string(info.index);
    });

TEST_F(LibraryCompileTest, ACompilerThatCannotStartLeavesTheOldLibraryByteForByte) {
    // A folder of the compiler's name exists but cannot be run.
    DeleteFileA(SuitePath("shapepak.exe").c_str());
    ASSERT_TRUE(CreateDirectoryA(SuitePath("shapepak.exe").c_str(), nullptr));
    WriteFileBytes(BoardPath("AMP.DDF"), DesignWith({"R0805"}));
    const std::string old =
        std::string(kMagic) + std::string(10, '\0') + std::string("\xff\r\n", 3);
    WriteFileBytes(LibraryPath("AMP.L55"), old);
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        ReachCompiler(shell, window, BoardPath("AMP.DDF"), LibraryPath("AMP.L55"), true));
    const HWND box = shell.WaitForMessageBox();
    ASSERT_NE(box, nullptr);
    // The box may be up a moment before its text is.
    std::string text;
    EXPECT_TRUE(WaitUntil([&] { return !(text = MessageBoxText(box)).empty(); }, kActionDeadline));
    const std::string compiler = ShortPath(SuitePath("shapepak.exe"));
    const std::string parameters =
        "/n /b " + ShortPath(BoardPath("AMP.DDF")) + " " + ShortPath(LibraryPath("AMP.L55"));
    EXPECT_EQ(text.rfind("Failed to execute : " + compiler + " \n\nParameters : " + parameters +
                             "\nError code ",
                         0),
              0u)
        << text;
    // Another program reading the library, as a viewer may, when the old
    // bytes go back: they still do.
    const HANDLE reader = CreateFileA(LibraryPath("AMP.L55").c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    PostCommand(box, IDOK);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) != FALSE; }, kActionDeadline));
    const bool settled = FolderHoldsOnly("AMP.L55");
    CloseHandle(reader);
    ASSERT_TRUE(settled);
    EXPECT_EQ(ReadFileBytes(LibraryPath("AMP.L55")), old);
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
    RemoveDirectoryA(SuitePath("shapepak.exe").c_str());
}

// Blanks in a design's name and in the library's folder: the short forms on
// the command line hold none, and the library lands under its long name.
TEST_F(LibraryCompileTest, PathsWithBlanksGoOnTheLineInTheirShortForms) {
    const std::string folder = LibraryPath("My Libs");
    CreateDirectoryA(folder.c_str(), nullptr);
    DeleteFolderFiles(folder);
    WriteFileBytes(BoardPath("My Amp.DDF"), DesignWith({"R0805"}));
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        Compile(shell, window, BoardPath("My Amp.DDF"), folder + "\\My Amp.L55"));
    const std::string line = StandInStarts("shapepak.exe").front().commandLine;
    EXPECT_EQ(line, ExpectedLine({BoardPath("My Amp.DDF")}, folder + "\\My Amp.L55"));
    EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 4) << line;
    const auto library = ReadFileBytes(folder + "\\My Amp.L55");
    ASSERT_TRUE(library.has_value());
    EXPECT_NE(library->find("R0805"), std::string::npos);
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
    DeleteFolderFiles(folder);
    RemoveDirectoryA(folder.c_str());
}

// A library another program holds open, sharing it for reading only,
// cannot be emptied: nothing is started, and neither the library nor a kept
// copy is left changed behind.
TEST_F(LibraryCompileTest, ALibraryThatCannotBeEmptiedIsLeftAsItIs) {
    WriteFileBytes(BoardPath("AMP.DDF"), DesignWith({"R0805"}));
    WriteFileBytes(LibraryPath("HELD.L55"), "old library");
    const HANDLE holder =
        CreateFileA(LibraryPath("HELD.L55").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        ReachCompiler(shell, window, BoardPath("AMP.DDF"), LibraryPath("HELD.L55"), true));
    AnswerMessageBox(shell, "Could not create " + LibraryPath("HELD.L55"));
    EXPECT_TRUE(StandInStarts("shapepak.exe").empty());
    EXPECT_TRUE(FolderHoldsOnly("HELD.L55"));
    CloseHandle(holder);
    EXPECT_EQ(ReadFileBytes(LibraryPath("HELD.L55")), "old library");
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

// Emptied for the compiler, the design would be lost and read as empty.
TEST_F(LibraryCompileTest, ADestinationThatIsOneOfTheSourcesIsRefused) {
    const std::string design = DesignWith({"R0805"});
    WriteFileBytes(BoardPath("AMP.DDF"), design);
    WriteFileBytes(BoardPath("PSU.DDF"), design);
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    // Named by its short form, it is still the same file.
    ASSERT_NO_FATAL_FAILURE(ReachCompiler(shell, window, "\"AMP.DDF\" \"PSU.DDF\"",
                                          ShortPath(BoardPath("PSU.DDF")), true));
    // The dialog may give the name back long or as typed.
    const HWND box = shell.WaitForMessageBox();
    ASSERT_NE(box, nullptr);
    const std::string said = "\nIt is one of the source designs.";
    std::string text;
    EXPECT_TRUE(WaitUntil(
        [&] {
            text = MessageBoxText(box);
            return text.rfind("Could not create ", 0) == 0 && text.size() > said.size() &&
                   text.compare(text.size() - said.size(), said.size(), said) == 0;
        },
        kActionDeadline))
        << text;
    PostCommand(box, IDOK);
    EXPECT_TRUE(StandInStarts("shapepak.exe").empty());
    EXPECT_EQ(ReadFileBytes(BoardPath("PSU.DDF")), design);
    EXPECT_EQ(FilesInFolder(kBoardFolder), (std::vector<std::string>{"AMP.DDF", "PSU.DDF"}));
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

TEST_F(LibraryCompileTest, CancellingEitherDialogEndsTheCommandQuietly) {
    WriteFileBytes(BoardPath("AMP.DDF"), DesignWith({"R0805"}));
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    PostCommand(window, kLibraryCompileCommand);
    const HWND sources = shell.WaitForDialog(kSourceTitle);
    ASSERT_NE(sources, nullptr);
    PostCommand(sources, IDCANCEL);
    ASSERT_TRUE(WaitUntil([&] { return IsWindow(sources) == FALSE; }, kActionDeadline));
    const HWND destination = ChooseSources(shell, window, BoardPath("AMP.DDF"));
    ASSERT_NE(destination, nullptr);
    PostCommand(destination, IDCANCEL);
    ASSERT_TRUE(WaitUntil([&] { return IsWindow(destination) == FALSE; }, kActionDeadline));
    EXPECT_EQ(shell.WaitForMessageBox(milliseconds(0)), nullptr);
    EXPECT_TRUE(StandInStarts("shapepak.exe").empty());
    EXPECT_TRUE(FilesInFolder(kLibraryFolder).empty());
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

struct RefusalCase {
    const char* what;
    std::vector<std::string> designs; // written into the board folder
    std::string typed;                // into the sources dialog
    bool compilerInstalled;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.what;
}

class CompileRefusalTest : public LibraryCompileTest,
                           public testing::WithParamInterface<RefusalCase> {};

// Nothing is started and the library is not touched.
TEST_P(CompileRefusalTest, SaysWhyAndLeavesTheLibraryAlone) {
    const RefusalCase& c = GetParam();
    for (const std::string& design : c.designs)
        WriteFileBytes(BoardPath(design), DesignWith({"R0805"}));
    if (!c.compilerInstalled) DeleteFileA(SuitePath("shapepak.exe").c_str());
    WriteFileBytes(LibraryPath("OLD.L55"), "old library");
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    PostCommand(window, kLibraryCompileCommand);
    const HWND sources = shell.WaitForDialog(kSourceTitle);
    ASSERT_NE(sources, nullptr);
    ChooseFileInDialog(sources, c.typed);
    HWND destination = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            destination = shell.VisibleDialog(kDestinationTitle);
            return destination != nullptr || shell.WaitForMessageBox(milliseconds(0)) != nullptr;
        },
        kActionDeadline));
    if (destination != nullptr) ChooseDestination(shell, destination, LibraryPath("OLD.L55"), true);
    AnswerMessageBox(shell, c.message);
    EXPECT_TRUE(StandInStarts("shapepak.exe").empty());
    EXPECT_EQ(ReadFileBytes(LibraryPath("OLD.L55")), "old library");
    EXPECT_EQ(FilesInFolder(kLibraryFolder), std::vector<std::string>{"OLD.L55"});
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

// Four short forms of about 30 characters each pass 115; 25 names overflow
// the dialog's buffer of 256 characters.
std::vector<std::string> Designs(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("DESIGN" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".DDF");
    return names;
}

std::string Typed(const std::vector<std::string>& names) {
    std::string typed;
    for (const std::string& name : names)
        typed += (typed.empty() ? "\"" : " \"") + name + "\"";
    return typed;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, CompileRefusalTest,
    testing::Values(RefusalCase{"no compiler",
                                {"AMP.DDF"},
                                BoardPath("AMP.DDF"),
                                false,
                                "Could not start " + SuitePath("shapepak.exe")},
                    RefusalCase{"a list of more than 115 characters", Designs(4), Typed(Designs(4)),
                                true, kTooManyFiles},
                    RefusalCase{"more than the dialog's buffer holds", Designs(25),
                                Typed(Designs(25)), true, kTooManyFiles},
                    RefusalCase{"a design that does not exist",
                                {},
                                BoardPath("NOSUCH.DDF"),
                                true,
                                "Could not find : " + BoardPath("NOSUCH.DDF")}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
        return "Case" + std::to_string(info.index);
    });

} // namespace
} // namespace rig
