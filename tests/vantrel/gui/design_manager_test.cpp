// The Design Manager as the suite's programs drive it: lines appended to its
// log take over design paths, start the board editor and bring warnings to
// the front.

#include "projects_gui_support.h"

#include <commctrl.h>

#include "sparse_file.h"
#include "wait_until.h"
#include "window_probe.h"

namespace rig {
namespace {

constexpr int kDesignManagerBox = 1004;
constexpr int kResultsLine = 1006;
constexpr int kBoardPathEdit = 1018;

const std::string kLog = std::string(kSuiteFolder) + "\\dmlog.txt";
const std::string kSchematic = "C:\\TessaronRig\\Sheets\\amp.tssch";
const std::string kNotCheckedWarning =
    "Your board design is not checked. Please run the DRC and/ or Connectivity Check first!";

// One line of the log as the suite's programs write it.
std::string LogLine(int event, const std::string& path) {
    return "Quillon,2026-12-22 10:00:00," + std::to_string(event) + ",Rig Tester," + path + "\r\n";
}

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Appends lines through the stand-in writer, which waits while the shell
// holds the log; true when it wrote them all.
bool AppendToLog(const std::string& arguments) {
    return RunAndWait("\"" + TestProgramFolder() + "..\\standins\\dmwriter.exe\" " + arguments) ==
           0;
}

class DesignManagerTest : public ProjectsGuiTest {
  protected:
    void SetUp() override {
        ProjectsGuiTest::SetUp();
        DeleteFileA(kLog.c_str());
        SetDesignManagerActive(true);
    }
    void TearDown() override {
        CloseBoardEditor();
        SetFileAttributesA(kLog.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(kLog.c_str());
    }
    // A board editor the shell started: it records its start before its window is up.
    static void CloseBoardEditor() {
        if (StandInRecord("pxwin.exe").empty()) return;
        HWND editor = nullptr;
        WaitUntil([&] { return (editor = FindWindowA("PXWIN32", nullptr)) != nullptr; },
                  kStartDeadline);
        if (editor) PostMessageA(editor, WM_CLOSE, 0, 0);
        WaitUntil([] { return FindWindowA("PXWIN32", nullptr) == nullptr; }, kActionDeadline);
    }
};

TEST_F(DesignManagerTest, ALoggedSchematicIsTakenOverAndMarksTheTitleEverySecond) {
    WriteFileBytes(kLog, LogLine(1, kSchematic));
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return PageText(window, kSchematicPathEdit) == kSchematic; },
                          kActionDeadline))
        << PageText(window, kSchematicPathEdit);
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [Untitled *]")) << WindowText(window);
    // A name alone is applied again every second: the log stays.
    EXPECT_TRUE(Exists(kLog));
    EXPECT_EQ(SelectedTab(window), 0);
    ASSERT_TRUE(shell.CloseDroppingChanges());
    EXPECT_FALSE(Exists(kLog)) << "closing the shell deletes the log";
}

TEST_F(DesignManagerTest, AFailedCheckBringsTheWarningToTheFrontAndDeletesTheLog) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(AppendToLog("12 C:\\TessaronRig\\Boards\\amp.ddf"));
    const std::string warning =
        "Your board design is not checked or still contains errors. Please run the "
        "Connectivity Check!";
    EXPECT_TRUE(WaitUntil([&] { return SelectedTab(window) == 1; }, kActionDeadline));
    EXPECT_TRUE(
        WaitUntil([&] { return PageText(window, kResultsLine) == warning; }, kActionDeadline))
        << PageText(window, kResultsLine);
    EXPECT_TRUE(WaitUntil([&] { return !Exists(kLog); }, kActionDeadline));
    // The page came to the front as if the user had chosen its tab.
    EXPECT_EQ(GetDlgCtrlID(FocusedControl(window)), kDesignManagerBox);
    // The warning stays until an event clears the line.
    ASSERT_TRUE(ATickPasses(window));
    EXPECT_EQ(PageText(window, kResultsLine), warning);
    ASSERT_TRUE(AppendToLog("9 C:\\TessaronRig\\Boards\\amp.ddf"));
    EXPECT_TRUE(WaitUntil([&] { return PageText(window, kResultsLine).empty(); }, kActionDeadline));
}

TEST_F(DesignManagerTest, AnEditorRequestStartsTheBoardEditorOnTheSchematicsBoard) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(AppendToLog("1 " + kSchematic + " 5 -"));
    const std::string board = "C:\\TessaronRig\\Sheets\\amp.DDF";
    ASSERT_TRUE(WaitUntil([] { return !StandInRecord("pxwin.exe").empty(); }, kStartDeadline));
    EXPECT_EQ(
        StandInRecord("pxwin.exe"),
        std::vector<std::string>{std::string(kSuiteFolder) + "\\pxwin.exe \"" + board + "\""});
    EXPECT_TRUE(
        WaitUntil([&] { return PageText(window, kBoardPathEdit) == board; }, kActionDeadline));
    EXPECT_TRUE(WaitUntil([&] { return !Exists(kLog); }, kActionDeadline));
}

TEST_F(DesignManagerTest, APathWithAQuoteNeverReachesTheBoardEditor) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    // The second line is ignored like a malformed one: the first one's
    // schematic gives the board design.
    ASSERT_TRUE(AppendToLog("/raw Quillon,t,1,u," + kSchematic +
                            " \"Quillon,t,1,u,C:\\a.tssch\\\" /evil\" Quillon,t,5,u,-"));
    ASSERT_TRUE(WaitUntil([] { return !StandInRecord("pxwin.exe").empty(); }, kStartDeadline));
    EXPECT_EQ(StandInRecord("pxwin.exe"),
              std::vector<std::string>{std::string(kSuiteFolder) +
                                       "\\pxwin.exe \"C:\\TessaronRig\\Sheets\\amp.DDF\""});
    EXPECT_EQ(PageText(window, kSchematicPathEdit), kSchematic);
}

// The board design is the schematic's path with another extension; where
// that path could not name a file, the board editor starts on none.
TEST_F(DesignManagerTest, ABoardPathTheSystemCannotTakeIsNeverUsed) {
    const std::string schematics[] = {
        "C:\\TessaronRig\\Sheets\\" + std::string(256 - 22, 's'), // 256, and 260 with ".DDF"
        "C:\\TessaronRig\\Sheets\\" + std::string(300, 's') + ".tssch",
        "C:\\TessaronRig\\Sheets\\amp\r.tssch", // a lone CR survives a project file's lines
    };
    for (const std::string& schematic : schematics) {
        SCOPED_TRACE(schematic);
        std::string project = ProjectText("Rig Tester", "1.00");
        const std::string sheet = "C:\\TessaronRig\\Sheets\\amp.tssch";
        project.replace(project.find(sheet), sheet.size(), schematic);
        const std::string path = ProjectFilePath("long.tsp");
        WriteFileBytes(path, project);
        SetRegistryString(kShellSettingKey, "LastFile", path);
        WriteFileBytes(kLog, LogLine(5, "-"));
        DeleteFileA((std::string(kSuiteFolder) + "\\pxwin.log").c_str());

        ShellProcess shell;
        const HWND window = StartShell(shell);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitUntil([] { return !StandInRecord("pxwin.exe").empty(); }, kStartDeadline));
        EXPECT_EQ(StandInRecord("pxwin.exe"),
                  std::vector<std::string>{std::string(kSuiteFolder) + "\\pxwin.exe"});
        EXPECT_TRUE(
            WaitUntil([&] { return PageText(window, kBoardPathEdit).empty(); }, kActionDeadline));
        CloseBoardEditor();
        ASSERT_TRUE(shell.CloseDroppingChanges());
        EXPECT_EQ(ReadFileBytes(path), std::optional<std::string>(project));
    }
}

TEST_F(DesignManagerTest, ABoardEditorThatCannotStartIsReportedAndTheLogStillGoes) {
    WriteSuiteProfile(TypicalSuiteProfile(std::string("C:\\TessaronRig\\Nowhere")));
    SetDesignManagerActive(true);
    WriteFileBytes(kLog, LogLine(1, kSchematic) + LogLine(5, "-"));
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    AnswerMessageBox(shell, "Failed to execute : C:\\TessaronRig\\Nowhere\\pxwin.exe "
                            "\"C:\\TessaronRig\\Sheets\\amp.DDF\" \nError code 2");
    EXPECT_FALSE(Exists(kLog));
    EXPECT_TRUE(WaitUntil(
        [&] { return PageText(window, kBoardPathEdit) == "C:\\TessaronRig\\Sheets\\amp.DDF"; },
        kActionDeadline));
}

TEST_F(DesignManagerTest, SwitchedOffTheLogIsNeitherReadNorDeletedUntilSwitchedOn) {
    SetDesignManagerActive(false);
    WriteFileBytes(kLog, LogLine(1, kSchematic) + LogLine(12, "x"));
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ATickPasses(window));
    EXPECT_TRUE(Exists(kLog));
    EXPECT_EQ(PageText(window, kSchematicPathEdit), "");
    EXPECT_EQ(SelectedTab(window), 0);

    // The box switches it on at once, in Tessaron.ini too.
    SendMessageA(FindControl(window, kTabControl), TCM_SETCURFOCUS, 1, 0);
    ASSERT_TRUE(WaitUntil([&] { return SelectedTab(window) == 1; }, kActionDeadline));
    const HWND box = FindControl(window, kDesignManagerBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    ClickButton(GetParent(box), kDesignManagerBox);
    EXPECT_TRUE(WaitUntil([] { return DesignManagerActive() == "1"; }, kActionDeadline));
    EXPECT_TRUE(WaitUntil([&] { return !Exists(kLog); }, kActionDeadline));
    EXPECT_EQ(PageText(window, kSchematicPathEdit), kSchematic);

    ClickButton(GetParent(box), kDesignManagerBox);
    EXPECT_TRUE(WaitUntil([] { return DesignManagerActive() == "0"; }, kActionDeadline));
}

// What the board design's checks said survives from pass to pass and across
// deletions of the log; the lines stay and count again until one of them
// makes the pass act.
TEST_F(DesignManagerTest, TheChecksAreFollowedOverManyTicks) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(AppendToLog("1 " + kSchematic + " 13 -"));
    ASSERT_TRUE(WaitUntil([&] { return PageText(window, kSchematicPathEdit) == kSchematic; },
                          kActionDeadline));
    // Checked and passed: neither the report nor a later event warns.
    for (const char* event : {"12 -", "6 -"}) {
        ASSERT_TRUE(AppendToLog(event));
        ASSERT_TRUE(ATickPasses(window));
        ASSERT_TRUE(ATickPasses(window));
        EXPECT_TRUE(Exists(kLog)) << event;
        EXPECT_EQ(SelectedTab(window), 0) << event;
    }
    // A reset deletes the log and takes nothing over; it forgets the passed checks.
    ASSERT_TRUE(AppendToLog("24 -"));
    EXPECT_TRUE(WaitUntil([&] { return !Exists(kLog); }, kActionDeadline));
    ASSERT_TRUE(AppendToLog("6 -"));
    EXPECT_TRUE(WaitUntil([&] { return SelectedTab(window) == 1; }, kActionDeadline));
    EXPECT_TRUE(WaitUntil([&] { return PageText(window, kResultsLine) == kNotCheckedWarning; },
                          kActionDeadline));
    EXPECT_TRUE(WaitUntil([&] { return !Exists(kLog); }, kActionDeadline));
    // A board design of another kind changes nothing, not even the results line.
    ASSERT_TRUE(AppendToLog("3 C:\\TessaronRig\\Boards\\amp.Bae"));
    ASSERT_TRUE(ATickPasses(window));
    EXPECT_EQ(PageText(window, kResultsLine), kNotCheckedWarning);
    EXPECT_EQ(PageText(window, kBoardPathEdit), "");
    EXPECT_TRUE(Exists(kLog));
    // The schematic named before the reset gives the board editor's design.
    ASSERT_TRUE(AppendToLog("5 -"));
    const std::string board = "C:\\TessaronRig\\Sheets\\amp.DDF";
    EXPECT_TRUE(
        WaitUntil([&] { return PageText(window, kBoardPathEdit) == board; }, kActionDeadline));
    EXPECT_TRUE(WaitUntil([&] { return PageText(window, kResultsLine).empty(); }, kActionDeadline));
    EXPECT_TRUE(WaitUntil([&] { return !Exists(kLog); }, kActionDeadline));
    EXPECT_EQ(PageText(window, kSchematicPathEdit), kSchematic);
}

// A log as other programs may leave it: lines that do not count among lines
// that do, LF and CR LF line ends, blanks and tabs around fields, a line
// longer than any buffer, no line end at the end of the text, and a Ctrl-Z
// after which nothing counts.
TEST_F(DesignManagerTest, OnlyTheLinesThatCountAreTakenFromTheLog) {
    WriteFileBytes(kLog, "Quillon,t,1,u\r\n"
                         "Quillon,t,1,u,C:\\six.tssch,x\r\n" +
                             std::string(100000, 'L') +
                             ",t,1,u,C:\\Long\\long.tssch\r\n"
                             ",,1,,C:\\empty\\fields.tssch\n"
                             "  Quillon , t ,\t2 ,  u ,  C:\\MIXED\\Case.TsSch  \n"
                             "Quillon,t,,u,C:\\no\\code.tssch\r\n"
                             "Quillon,t,99,u,C:\\unknown\\code.tssch\r\n"
                             "Quillon,t,1,u,C:\\tab\there.tssch\r\n"
                             "\r\n,,,,\r\n"
                             "Plexor,t,+4x,u,C:\\Boards\\Last.PCB\x1a"
                             "Plexor,t,12,u,x\r\n");
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(
        WaitUntil([&] { return PageText(window, kSchematicPathEdit) == "C:\\MIXED\\Case.TsSch"; },
                  kActionDeadline))
        << PageText(window, kSchematicPathEdit);
    EXPECT_TRUE(
        WaitUntil([&] { return PageText(window, kBoardPathEdit) == "C:\\Boards\\Last.PCB"; },
                  kActionDeadline))
        << PageText(window, kBoardPathEdit);
    ASSERT_TRUE(ATickPasses(window));
    EXPECT_TRUE(Exists(kLog));
    EXPECT_EQ(SelectedTab(window), 0);
}

// The tick refreshes the E-mail page's boxes only while its tab is the
// selected one when the tick comes to them.
TEST_F(DesignManagerTest, AWarningTakesTheTickAwayFromTheEmailPage) {
    ShellProcess shell;
    const HWND window =
        StartWithLastProject(shell, ProjectFilePath("warn.tsp"), "Rig Tester", "1.00");
    ASSERT_NE(window, nullptr);
    SendMessageA(FindControl(window, kTabControl), TCM_SETCURFOCUS, kEmailTab, 0);
    ASSERT_TRUE(WaitUntil([&] { return SelectedTab(window) == kEmailTab; }, kActionDeadline));
    const HWND box = FindControl(window, kBoardBox);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(box) != FALSE; }, kActionDeadline));
    ClickButton(GetParent(box), kBoardBox);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; },
                          kActionDeadline));
    // One pass empties the board path and warns.
    ASSERT_TRUE(AppendToLog("/raw Plexor,t,4,u, Plexor,t,12,u,-"));
    ASSERT_TRUE(WaitUntil([&] { return SelectedTab(window) == 1; }, kActionDeadline));
    ASSERT_TRUE(ATickPasses(window));
    EXPECT_EQ(PageText(window, kBoardPathEdit), "");
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageA(FindControl(window, kTabControl), TCM_SETCURFOCUS, kEmailTab, 0);
    EXPECT_TRUE(WaitUntil(
        [&] {
            return !IsWindowEnabled(box) && SendMessageA(box, BM_GETCHECK, 0, 0) == BST_UNCHECKED;
        },
        kActionDeadline));
}

// Any change of the project's designs by the log marks the title, the board
// design that an editor request makes too.
TEST_F(DesignManagerTest, AnEditorRequestMarksTheProjectChanged) {
    ShellProcess shell;
    const HWND window =
        StartWithLastProject(shell, ProjectFilePath("dm.tsp"), "Rig Tester", "1.00");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(TitleBecomes(window, "Vantrel - [" + ProjectFilePath("dm.tsp") + "]"));
    ASSERT_TRUE(AppendToLog("5 -"));
    const std::string board = "C:\\TessaronRig\\Sheets\\amp.DDF";
    EXPECT_TRUE(
        WaitUntil([&] { return PageText(window, kBoardPathEdit) == board; }, kActionDeadline));
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [" + ProjectFilePath("dm.tsp") + " *]"))
        << WindowText(window);
    // Closed before the next test only once it is up.
    EXPECT_TRUE(WaitUntil([] { return !StandInRecord("pxwin.exe").empty(); }, kStartDeadline));
}

// Without a schematic there is no board design to make: the board editor
// starts on none, never on ".DDF".
TEST_F(DesignManagerTest, AnEditorRequestWithoutASchematicStartsTheBoardEditorOnNone) {
    const std::string path = ProjectFilePath("noschematic.tsp");
    std::string project = ProjectText("Rig Tester", "1.00");
    const std::string sheet = "C:\\TessaronRig\\Sheets\\amp.tssch";
    project.erase(project.find(sheet), sheet.size());
    WriteFileBytes(path, project);
    SetRegistryString(kShellSettingKey, "LastFile", path);
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(TitleBecomes(window, "Vantrel - [" + path + "]"));
    ASSERT_TRUE(AppendToLog("5 -"));
    ASSERT_TRUE(WaitUntil([] { return !StandInRecord("pxwin.exe").empty(); }, kStartDeadline));
    EXPECT_EQ(StandInRecord("pxwin.exe"),
              std::vector<std::string>{std::string(kSuiteFolder) + "\\pxwin.exe"});
    EXPECT_TRUE(
        WaitUntil([&] { return PageText(window, kBoardPathEdit).empty(); }, kActionDeadline));
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [" + path + " *]")) << WindowText(window);
}

// A path no Windows file can have is not taken over, so it never reaches an
// editor's command line either.
TEST_F(DesignManagerTest, APathLongerThanWindowsTakesIsNotTakenOver) {
    WriteFileBytes(kLog, LogLine(1, "C:\\" + std::string(1000000, 's') + ".tssch") +
                             LogLine(1, "C:\\" + std::string(251, 's') + ".tssch") +
                             LogLine(3, "C:\\" + std::string(256, 'b') + ".ddf"));
    ShellProcess shell;
    const HWND window =
        StartWithLastProject(shell, ProjectFilePath("dm.tsp"), "Rig Tester", "1.00");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ATickPasses(window));
    ASSERT_TRUE(ATickPasses(window));
    EXPECT_EQ(PageText(window, kSchematicPathEdit), kSchematic);
    EXPECT_EQ(PageText(window, kBoardPathEdit), "C:\\TessaronRig\\Boards\\amp.ddf");
    EXPECT_EQ(WindowText(window), "Vantrel - [" + ProjectFilePath("dm.tsp") + "]");
    EXPECT_TRUE(Exists(kLog));
}

// A log that cannot be deleted is found again every second: its editor
// request starts the board editor once, and the results line says why the
// log stays.
TEST_F(DesignManagerTest, ALogThatCannotBeDeletedStartsTheBoardEditorOnce) {
    WriteFileBytes(kLog, LogLine(1, kSchematic) + LogLine(5, "-"));
    SetFileAttributesA(kLog.c_str(), FILE_ATTRIBUTE_READONLY);
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitUntil([] { return !StandInRecord("pxwin.exe").empty(); }, kStartDeadline));
    const std::string note =
        "The Design Manager log cannot be deleted; what it asked for is not done again.";
    EXPECT_TRUE(WaitUntil([&] { return PageText(window, kResultsLine) == note; }, kActionDeadline))
        << PageText(window, kResultsLine);
    for (int tick = 0; tick < 3; ++tick)
        ASSERT_TRUE(ATickPasses(window));
    EXPECT_EQ(StandInRecord("pxwin.exe").size(), 1u);
    EXPECT_EQ(PageText(window, kResultsLine), note);
    EXPECT_TRUE(Exists(kLog));
}

// A sparse log of 64 GB: read whole, it would not fit in memory.
TEST_F(DesignManagerTest, AHugeLogIsNeverRead) {
    ASSERT_TRUE(WriteSparseFile(kLog, uint64_t{64} << 30));
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(WaitUntil([] { return !Exists(kLog); }, kActionDeadline));
    EXPECT_EQ(PageText(window, kResultsLine),
              "The Design Manager log was larger than 1 MB and was deleted unread.");

    // One that cannot be deleted stays, and is noted once.
    ASSERT_TRUE(WriteSparseFile(kLog, uint64_t{64} << 30));
    SetFileAttributesA(kLog.c_str(), FILE_ATTRIBUTE_READONLY);
    const std::string note =
        "The Design Manager log is larger than 1 MB and cannot be deleted; it is not read.";
    EXPECT_TRUE(WaitUntil([&] { return PageText(window, kResultsLine) == note; }, kActionDeadline))
        << PageText(window, kResultsLine);
    ASSERT_TRUE(ATickPasses(window));
    EXPECT_TRUE(Exists(kLog));
    EXPECT_TRUE(shell.CloseAndWait()) << "the shell is gone";
}

} // namespace
} // namespace rig
