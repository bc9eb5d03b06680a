// The tool buttons and Tools menu items that start the suite's programs, and
// Live Update, driven in the real shell.

#include "tools_gui_support.h"

#include <shellapi.h>

#include "wait_until.h"
#include "window_probe.h"

namespace rig {
namespace {

struct LaunchCase {
    const char* what;
    int command;
    std::string schematic;
    std::string board;
    // The program that should record the start, and the line it should get.
    std::string program;
    std::string expected;
};

void PrintTo(const LaunchCase& c, std::ostream* out) {
    *out << c.what;
}

class EditorLaunchTest : public ToolsGuiTest, public testing::WithParamInterface<LaunchCase> {};

TEST_P(EditorLaunchTest, StartsTheProgramWithItsDesignAndFocusesTheTabs) {
    const LaunchCase& c = GetParam();
    ShellProcess shell;
    const HWND window = StartOnProject(shell, c.schematic, c.board);
    ASSERT_NE(window, nullptr);
    PostCommand(window, c.command);
    ASSERT_TRUE(WaitUntil([&] { return StandInRecord(c.program).size() == 1; }, kStartDeadline))
        << c.program << " was not started";
    EXPECT_EQ(StandInRecord(c.program).front(), c.expected);
    EXPECT_TRUE(WaitUntil([&] { return FocusedControl(window) == GetDlgItem(window, kTabControl); },
                          kActionDeadline));
    EXPECT_EQ(shell.WaitForMessageBox(milliseconds(0)), nullptr)
        << "no message for a started program";
    CloseStandIn(c.program);
    EXPECT_TRUE(shell.CloseAndWait());
}

const std::string kSuite = kSuiteFolder;

INSTANTIATE_TEST_SUITE_P(
    Launches, EditorLaunchTest,
    testing::Values(
        // An empty project gives no argument at all, not an empty pair of quotes.
        LaunchCase{"schematic editor, empty project", kStartSchematicEditorButton, "", "",
                   "Qlwin32.exe", kSuite + "\\Qlwin32.exe"},
        LaunchCase{"schematic editor from the menu, a design path with a space",
                   kSchematicEditorCommand, "C:\\My Designs\\amp.tssch", "", "Qlwin32.exe",
                   kSuite + "\\Qlwin32.exe \"C:\\My Designs\\amp.tssch\""},
        LaunchCase{"board editor", kStartBoardEditorButton, "C:\\S\\amp.tssch",
                   "C:\\TessaronRig\\Boards\\amp.ddf", "pxwin.exe",
                   kSuite + "\\pxwin.exe \"C:\\TessaronRig\\Boards\\amp.ddf\""},
        LaunchCase{"board editor from the menu, empty board design", kBoardEditorCommand,
                   "C:\\S\\amp.tssch", "", "pxwin.exe", kSuite + "\\pxwin.exe"},
        // The library manager never gets a design.
        LaunchCase{"library manager", kStartLibraryManagerButton, "C:\\S\\amp.tssch",
                   "C:\\B\\amp.ddf", "QlShelf.exe", kSuite + "\\QlShelf.exe"},
        LaunchCase{"library manager from the menu", kLibraryManagerCommand, "", "", "QlShelf.exe",
                   kSuite + "\\QlShelf.exe"}),
    [](const testing::TestParamInfo<LaunchCase>& info) {
        return "Case" + std::to_string(info.index);
    });

// The program folder holds a blank: unquoted, the system could start
// C:\TessaronRig\Suite.exe instead.
TEST_F(ToolsGuiTest, AProgramFolderWithABlankIsQuoted) {
    const std::string folder = "C:\\TessaronRig\\Suite Dir";
    CreateDirectoryA(folder.c_str(), nullptr);
    CopyFileA(SuitePath("pxwin.exe").c_str(), (folder + "\\pxwin.exe").c_str(), FALSE);
    DeleteFileA((folder + "\\pxwin.log").c_str());
    WriteSuiteProfile(TypicalSuiteProfile(folder));
    ShellProcess shell;
    const HWND window = StartOnProject(shell, "", "C:\\B\\amp.ddf");
    ASSERT_NE(window, nullptr);
    PostCommand(window, kStartBoardEditorButton);
    const std::string log = folder + "\\pxwin.log";
    ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(log).has_value(); }, kStartDeadline));
    EXPECT_EQ(*ReadFileBytes(log), "\"" + folder + "\\pxwin.exe\" \"C:\\B\\amp.ddf\"\r\n");
    CloseStandIn("pxwin.exe");
    EXPECT_TRUE(shell.CloseAndWait());
    DeleteFolderFiles(folder);
    RemoveDirectoryA(folder.c_str());
}

// Without a program folder the bare name is looked up the system's way,
// here in the shell's current folder.
TEST_F(ToolsGuiTest, AnEmptyProgramFolderGivesTheBareName) {
    WriteSuiteProfile(TypicalSuiteProfile(std::string()));
    ShellProcess shell;
    ASSERT_TRUE(shell.Start(kSuiteFolder));
    const HWND window = shell.WaitForMainWindow();
    ASSERT_NE(window, nullptr);
    PostCommand(window, kSchematicEditorCommand);
    ASSERT_TRUE(
        WaitUntil([&] { return StandInRecord("Qlwin32.exe").size() == 1; }, kStartDeadline));
    EXPECT_EQ(StandInRecord("Qlwin32.exe").front(), "Qlwin32.exe");
    CloseStandIn("Qlwin32.exe");
    EXPECT_TRUE(shell.CloseAndWait());
}

TEST_F(ToolsGuiTest, AMissingProgramIsReportedWithTheWholeCommandLine) {
    DeleteFileA(SuitePath("pxwin.exe").c_str());
    ShellProcess shell;
    const HWND window = StartOnProject(shell, "", "C:\\My Boards\\amp.ddf");
    ASSERT_NE(window, nullptr);
    PostCommand(window, kBoardEditorCommand);
    AnswerMessageBox(shell, "Failed to execute : " + SuitePath("pxwin.exe") +
                                " \"C:\\My Boards\\amp.ddf\" \nError code 2");
    EXPECT_TRUE(WaitUntil([&] { return FocusedControl(window) == GetDlgItem(window, kTabControl); },
                          kActionDeadline));
    EXPECT_TRUE(shell.CloseAndWait());
}

struct RefusedDesignCase {
    std::string design;
    const char* why;
};

void PrintTo(const RefusedDesignCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.design);
}

class RefusedDesignTest : public ToolsGuiTest,
                          public testing::WithParamInterface<RefusedDesignCase> {};

// A project file can hold a quote or a control character (a lone CR
// survives its lines) in a design path; on the command line a quote would
// end the argument and make the rest of the path further arguments, and no
// quoting carries a control character.
TEST_P(RefusedDesignTest, IsNeverPutOnACommandLine) {
    const RefusedDesignCase& c = GetParam();
    ShellProcess shell;
    const HWND window = StartOnProject(shell, "", c.design);
    ASSERT_NE(window, nullptr);
    PostCommand(window, kStartBoardEditorButton);
    AnswerMessageBox(shell,
                     "The editor was not started: the design path\n" + c.design + "\n" + c.why);
    EXPECT_TRUE(StandInRecord("pxwin.exe").empty());
    EXPECT_TRUE(WaitUntil([&] { return FocusedControl(window) == GetDlgItem(window, kTabControl); },
                          kActionDeadline));
    EXPECT_TRUE(shell.CloseAndWait());
}

INSTANTIATE_TEST_SUITE_P(
    Designs, RefusedDesignTest,
    testing::Values(RefusedDesignCase{"C:\\B\\x\" /evil \"y.ddf",
                                      "contains a double quote, which no file name may hold."},
                    RefusedDesignCase{
                        "C:\\B\\x\ry.ddf",
                        "contains a control character, which no file name may hold."}),
    [](const testing::TestParamInfo<RefusedDesignCase>& info) {
        return "Case" + std::to_string(info.index);
    });

// A design path ending in a backslash reaches the editor unchanged: its
// argument rules would read a lone one before the closing quote as an
// escaped quote.
TEST_F(ToolsGuiTest, ADesignPathEndingInABackslashReachesTheEditorUnchanged) {
    const std::string design = "C:\\TessaronRig\\Boards\\";
    ShellProcess shell;
    const HWND window = StartOnProject(shell, "", design);
    ASSERT_NE(window, nullptr);
    PostCommand(window, kStartBoardEditorButton);
    ASSERT_TRUE(WaitUntil([] { return StandInRecord("pxwin.exe").size() == 1; }, kStartDeadline));
    const std::string line = StandInRecord("pxwin.exe").front();
    EXPECT_EQ(line, SuitePath("pxwin.exe") + " \"C:\\TessaronRig\\Boards\\\\\"");
    int count = 0;
    const std::wstring wide(line.begin(), line.end());
    LPWSTR* arguments = CommandLineToArgvW(wide.c_str(), &count);
    ASSERT_NE(arguments, nullptr);
    ASSERT_EQ(count, 2);
    EXPECT_TRUE(std::wstring(arguments[1]) == std::wstring(design.begin(), design.end()));
    LocalFree(arguments);
    CloseStandIn("pxwin.exe");
    EXPECT_TRUE(shell.CloseAndWait());
}

// The system shell hands the address to the web browser; Wine's hands it
// to xdg-open, whose stand-in in the tests' PATH notes it.
class LiveUpdateTest : public ToolsGuiTest {
  protected:
    void SetUp() override {
        ToolsGuiTest::SetUp();
        DeleteFileA(kOpenedRecord);
    }

    static std::string Opened() { return ReadFileBytes(kOpenedRecord).value_or(std::string()); }
    void OpensAndKeepsTheFocus(const std::string& expected) {
        ShellProcess shell;
        const HWND window = StartOnProject(shell);
        ASSERT_NE(window, nullptr);
        const HWND engineer = FindControl(window, kEngineerEdit);
        FocusControl(window, engineer);
        PostCommand(window, kStartLiveUpdateButton);
        EXPECT_TRUE(WaitUntil([&] { return !Opened().empty(); }, kStartDeadline));
        EXPECT_EQ(Opened(), expected + "\n");
        EXPECT_TRUE(Settle(window));
        EXPECT_EQ(FocusedControl(window), engineer);
        EXPECT_EQ(shell.WaitForMessageBox(milliseconds(0)), nullptr);
        EXPECT_TRUE(shell.CloseAndWait());
    }

    // What the stand-in xdg-open (tests/standins/xdg-open) records.
    static constexpr char kOpenedRecord[] = "C:\\TessaronRig\\xdg-open.log";
};

TEST_F(LiveUpdateTest, OpensTheUpdatePageOfTheDefaultSite) {
    OpensAndKeepsTheFocus("https://updates.example.com/px_files.html");
}

TEST_F(LiveUpdateTest, TheSiteComesFromTheSuiteProfile) {
    WriteSuiteProfile(TypicalSuiteProfile(kSuiteFolder) +
                      "UpdateSite=https://mirror.example.org/suite/\r\n");
    OpensAndKeepsTheFocus("https://mirror.example.org/suite/px_files.html");
}

// Anything but a web address would be run or opened by the system shell.
TEST_F(LiveUpdateTest, ASiteThatIsNoWebAddressGivesTheDefault) {
    WriteSuiteProfile(TypicalSuiteProfile(kSuiteFolder) +
                      "UpdateSite=C:\\Windows\\notepad.exe\r\n");
    OpensAndKeepsTheFocus("https://updates.example.com/px_files.html");
}

} // namespace
} // namespace rig
