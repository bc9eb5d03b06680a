// Tools, Library, List in the real shell, with the lister stand-in that
// really lists and the system's text editor showing the listing.

#include "tools_gui_support.h"

#include "common/suite_programs.h"

#include "wait_until.h"
#include "window_probe.h"

#include "board_library.h"

#include <tlhelp32.h>

#include <algorithm>

namespace rig {
namespace {

constexpr char kListTitle[] = "Destination library name";

// The text editor's window showing lib.txt, or nullptr.
HWND ListingWindow() {
    HWND found = nullptr;
    // The callback returns FALSE at the first match, which ends the enumeration and leaves that
    // window in found; with no match found stays nullptr.
    EnumWindows(
        [](HWND window, LPARAM result) {
            char title[256] = {};
            GetWindowTextA(window, title, sizeof title);
            // The title has to start with "lib", so an editor that leaves out the extension
            // matches too. The shell's own dialog does not: in "Destination library name" the word
            // is at position 12.
            if (IsWindowVisible(window) && std::string(title).find("lib") == 0) {
                *reinterpret_cast<HWND*>(result) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Reads the edit control that is a direct child of the editor's window. Without one the result is
// empty, so a caller that polls for the listing just keeps waiting.
std::string EditorText(HWND editor) {
    const HWND edit = FindWindowExA(editor, nullptr, "Edit", nullptr);
    return edit ? WindowText(edit) : std::string();
}

// Fixture that starts each test with an old lib.txt in the suite folder and ends it with no
// listing window open.
class LibraryListTest : public ToolsGuiTest {
  protected:
    void SetUp() override {
        ToolsGuiTest::SetUp();
        // The old text lets a test tell a new listing from one left over, and a deleted listing
        // from one that was not touched.
        WriteFileBytes(SuitePath("lib.txt"), "an old listing\r\n");
    }
    void TearDown() override {
        // Posted, not sent, so the test does not block on the editor's process. The wait that
        // follows keeps ListingWindow in the next test from finding this window.
        if (const HWND editor = ListingWindow()) PostMessageA(editor, WM_CLOSE, 0, 0);
        WaitUntil([] { return ListingWindow() == nullptr; }, kActionDeadline);
        ToolsGuiTest::TearDown();
    }
    // Returns once the dialog is answered, not when the listing is done, so callers wait for the
    // outcome themselves. A missing dialog is a fatal failure that leaves this helper only; the
    // calling test runs on.
    void List(ShellProcess& shell, HWND window, const std::string& library) {
        PostCommand(window, kLibraryListCommand);
        const HWND dialog = shell.WaitForDialog(kListTitle);
        ASSERT_NE(dialog, nullptr);
        ChooseFileInDialog(dialog, library);
    }
};

// Checks the listing twice, in the file and in the editor, then that one lister ran in the suite
// folder.
TEST_F(LibraryListTest, ShowsANewListingOfTheLibrary) {
    WriteFileBytes(LibraryPath("SMALL.L55"), BoardLibraryBytes(R"(
shape R0805
header R0805
header 0 0 0 0 0 100
header 0.000000
outline -100 -60 100 -60 100 60 -100 60 -100 -60
pad 0 1 ffffffff -80 0 1
pad 0 1 ffffffff 80 0 2
shape SOT23
header SOT23
header 0 0 0 0 0 100
header 0.000000
outline -60 -30 60 -30 60 30 -60 30 -60 -30
pad 0 2 ffffffff -40 -45 1
pad 0 2 ffffffff 40 -45 2
pad 0 2 ffffffff 0 45 3
)"));
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    List(shell, window, LibraryPath("SMALL.L55"));
    HWND editor = nullptr;
    // The handle is kept from inside the wait, because the editor's text is read through it below.
    ASSERT_TRUE(WaitUntil([&] { return (editor = ListingWindow()) != nullptr; }, kStartDeadline))
        << "no text editor with the listing";
    // The limits cover pads as well as outlines. SOT23's outline reaches only from -30 to 30 in y,
    // but its pads at -45 and 45 widen that to -45 and 45; in x the outline's -60 to 60 already
    // holds the pads at -40 and 40.
    const std::string listing = "Board library " + ShortPath(LibraryPath("SMALL.L55")) +
                                "\r\n\r\n"
                                "Shape          Pads   X min   Y min   X max   Y max\r\n"
                                "R0805             2    -100     -60     100      60\r\n"
                                "SOT23             3     -60     -45      60      45\r\n"
                                "\r\n"
                                "2 shapes\r\n";
    EXPECT_EQ(ReadFileBytes(SuitePath("lib.txt")), listing);
    // The window can be visible before the editor has loaded the file, so the text is polled.
    EXPECT_TRUE(WaitUntil([&] { return EditorText(editor) == listing; }, kActionDeadline))
        << EditorText(editor);
    const auto starts = StandInStarts("shaperpt.exe");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts.front().folder, kSuiteFolder);
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) != FALSE; }, kActionDeadline));
    EXPECT_TRUE(shell.CloseAndWait());
}

class ListedNameTest : public LibraryListTest, public testing::WithParamInterface<std::string> {};

// A library whose name holds blanks, or the system shell's own characters
// in a valid short (8.3) name, reaches the batch file as one argument in
// quotes: the listing names it, and nothing else is started.
TEST_P(ListedNameTest, ReachesTheListerAsOneArgument) {
    const std::string library = LibraryPath(GetParam());
    WriteFileBytes(library, BoardLibraryBytes("shape A\n"));
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    List(shell, window, library);
    ASSERT_TRUE(WaitUntil([] { return ListingWindow() != nullptr; }, kStartDeadline))
        << "no text editor with the listing";
    const auto listing = ReadFileBytes(SuitePath("lib.txt"));
    ASSERT_TRUE(listing.has_value());
    // Searching backwards from position 0 can match only there, so this tests that the listing
    // begins with the library's short path.
    EXPECT_EQ(listing->rfind("Board library " + ShortPath(library) + "\r\n", 0), 0u) << *listing;
    // Without quotes, A&PXWIN.L55 would end the command at the & and have the system shell start
    // PXWIN next, which would leave a record here.
    EXPECT_TRUE(StandInRecord("pxwin.exe").empty()) << "the line was split";
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

INSTANTIATE_TEST_SUITE_P(Names, ListedNameTest,
                         testing::Values("My Small.L55", "R&D.L55", "A&PXWIN.L55", "A^B.L55"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only letters, digits and underscores, which
                             // these file names break, so the index is used: "My Small.L55"
                             // becomes Case0.
                             return "Case" + std::to_string(info.index);
                         });

// The system shell would replace %NAME% even inside quotes.
TEST_F(LibraryListTest, ALibraryWithAPercentInItsPathIsRefused) {
    // One % is enough for the refusal, even with no second one to make up a %NAME%.
    const std::string library = LibraryPath("100%.L55");
    WriteFileBytes(library, BoardLibraryBytes("shape A\n"));
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    List(shell, window, library);
    AnswerMessageBox(shell, "The library was not listed: the path\n" + library +
                                "\ncontains %, which the system shell would replace.");
    EXPECT_TRUE(StandInStarts("shaperpt.exe").empty());
    EXPECT_EQ(ListingWindow(), nullptr);
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

// An old listing that cannot be deleted (read-only, or a folder of that
// name) would be shown for the new library: no lister is started.
TEST_F(LibraryListTest, AnOldListingThatCannotBeDeletedStopsTheList) {
    WriteFileBytes(LibraryPath("SMALL.L55"), BoardLibraryBytes("shape A\n"));
    // Read-only comes first: that pass ends by making lib.txt an ordinary file again, and only
    // then can the folder pass delete it and put a folder in its place.
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "read-only");
        const std::string old = SuitePath("lib.txt");
        if (folder) {
            DeleteFileA(old.c_str());
            ASSERT_TRUE(CreateDirectoryA(old.c_str(), nullptr));
        } else {
            SetFileAttributesA(old.c_str(), FILE_ATTRIBUTE_READONLY);
        }
        ShellProcess shell;
        const HWND window = StartOnProject(shell);
        ASSERT_NE(window, nullptr);
        List(shell, window, LibraryPath("SMALL.L55"));
        AnswerMessageBox(shell, "Could not delete the old listing " + old);
        EXPECT_TRUE(StandInStarts("shaperpt.exe").empty());
        EXPECT_EQ(ListingWindow(), nullptr);
        EXPECT_TRUE(FolderIsBack(window));
        EXPECT_TRUE(shell.CloseAndWait());
        if (folder) RemoveDirectoryA(old.c_str());
        // Matters after the read-only pass. After the folder pass nothing of that name is left,
        // and the call simply fails.
        SetFileAttributesA(old.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// Whether a lister stand-in still runs.
bool ListerRuns() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    // With no snapshot the answer is that one still runs, so a wait for the last lister to end
    // cannot succeed by mistake.
    if (snapshot == INVALID_HANDLE_VALUE) return true;
    PROCESSENTRY32 entry{};
    // Process32First fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    bool found = false;
    // Stops at the first match. The entry holds the file name without its folder, and case is
    // ignored.
    for (BOOL more = Process32First(snapshot, &entry); more && !found;
         more = Process32Next(snapshot, &entry))
        found = lstrcmpiA(entry.szExeFile, "shaperpt.exe") == 0;
    CloseHandle(snapshot);
    return found;
}

// A lister that runs past the wait would write its listing later, into the
// next List's: the next List ends it first, and shows its own listing.
TEST_F(LibraryListTest, ALateListerNeverWritesIntoTheNextList) {
    const std::string batch = SuitePath("shprpt.bat");
    // Kept so that the second List can run without the delay.
    const auto quickBatch = ReadFileBytes(batch);
    ASSERT_TRUE(quickBatch.has_value());
    // The stand-in waits for 17 seconds, two past the shell's wait.
    WriteFileBytes(batch, "@echo off\r\nset SHAPERPT_DELAY=17000\r\n" + *quickBatch);
    WriteFileBytes(LibraryPath("SLOW.L55"), BoardLibraryBytes("shape SLOW\n"));
    WriteFileBytes(LibraryPath("QUICK.L55"), BoardLibraryBytes("shape QUICK\n"));
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    List(shell, window, LibraryPath("SLOW.L55"));
    // Has to outlast the shell's own wait of about 15 seconds.
    const HWND box = shell.WaitForMessageBox(std::chrono::milliseconds(25000));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(WaitUntil(
        [&] { return MessageBoxText(box) == "Failed to create a listing of the library"; },
        kActionDeadline));
    PostCommand(box, IDOK);
    // The test proves something only if the slow lister is still there when the second List
    // begins.
    ASSERT_TRUE(ListerRuns()) << "the slow lister has ended already";
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) != FALSE; }, kActionDeadline));

    // The delay was set only in the environment of the first batch run, so restoring the file is
    // enough to be rid of it.
    WriteFileBytes(batch, *quickBatch);
    List(shell, window, LibraryPath("QUICK.L55"));
    HWND editor = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (editor = ListingWindow()) != nullptr; }, kStartDeadline));
    // Once no lister runs, none can write any more.
    EXPECT_TRUE(WaitUntil([] { return !ListerRuns(); }, kStartDeadline));
    const auto listing = ReadFileBytes(SuitePath("lib.txt"));
    ASSERT_TRUE(listing.has_value());
    EXPECT_NE(listing->find("QUICK"), std::string::npos) << *listing;
    const auto record = StandInRecord("shaperpt.exe");
    // Two listers start but just one "wrote" line may appear, which shows that the first was ended
    // before it wrote.
    EXPECT_EQ(std::count_if(record.begin(), record.end(),
                            [](const std::string& line) { return line.find("  wrote ") == 0; }),
              1)
        << "the slow lister wrote too";
    EXPECT_EQ(StandInStarts("shaperpt.exe").size(), 2u);
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

// The text editor is the system's: one of the same name in the program
// folder, where the lister ran, is not the one started.
TEST_F(LibraryListTest, TheListingOpensInTheSystemsTextEditor) {
    CopyFileA((StandInFolder() + kLibraryManager.fileName).c_str(),
              SuitePath("notepad.exe").c_str(), FALSE);
    WriteFileBytes(LibraryPath("SMALL.L55"), BoardLibraryBytes("shape A\n"));
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    List(shell, window, LibraryPath("SMALL.L55"));
    // Kept in a variable, not asserted, so that a failure still reaches the closing and deleting
    // below.
    const bool shown = WaitUntil([] { return ListingWindow() != nullptr; }, kStartDeadline);
    const auto wrongStarts = StandInRecord("notepad.exe");
    // A running program's file cannot be deleted, so a wrongly started one is closed first.
    if (!wrongStarts.empty()) CloseStandIn("notepad.exe");
    EXPECT_TRUE(shown) << "no text editor with the listing";
    // The message is built only on failure, so front() is never called on an empty record.
    EXPECT_TRUE(wrongStarts.empty()) << wrongStarts.front();
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
    DeleteFileA(SuitePath("notepad.exe").c_str());
    DeleteFileA(SuitePath("notepad.log").c_str());
}

// The batch file is there but cannot be started (another program holds it,
// sharing it with no one): the user is told, and no listing is awaited.
TEST_F(LibraryListTest, ABatchFileThatCannotBeStartedIsReported) {
    WriteFileBytes(LibraryPath("SMALL.L55"), BoardLibraryBytes("shape A\n"));
    // Share mode 0 makes other attempts to open the file fail for as long as this handle is open.
    const HANDLE held = CreateFileA(SuitePath("shprpt.bat").c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    List(shell, window, LibraryPath("SMALL.L55"));
    AnswerMessageBox(shell, "Could not start " + SuitePath("shprpt.bat"));
    CloseHandle(held);
    EXPECT_TRUE(StandInStarts("shaperpt.exe").empty());
    EXPECT_EQ(ListingWindow(), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) != FALSE; }, kActionDeadline));
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

struct ListFailureCase {
    const char* what;
    // nullptr removes nothing.
    const char* removed; // from the suite folder
    bool libraryExists;
    std::string message;
    // True if lib.txt must be gone once the message has been answered.
    bool oldListingDeleted;
};

// GoogleTest finds this by argument lookup and prints the case's description instead of the
// struct's raw bytes.
void PrintTo(const ListFailureCase& c, std::ostream* out) {
    *out << c.what;
}

class ListFailureTest : public LibraryListTest,
                        public testing::WithParamInterface<ListFailureCase> {};

TEST_P(ListFailureTest, SaysWhatIsMissing) {
    const ListFailureCase& c = GetParam();
    if (c.removed) DeleteFileA(SuitePath(c.removed).c_str());
    if (c.libraryExists) WriteFileBytes(LibraryPath("SMALL.L55"), BoardLibraryBytes("shape A\n"));
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    List(shell, window, LibraryPath("SMALL.L55"));
    AnswerMessageBox(shell, c.message);
    // A missing lister must leave the old listing alone, while a missing batch file or library is
    // reported with the old listing already gone.
    EXPECT_EQ(ReadFileBytes(SuitePath("lib.txt")).has_value(), !c.oldListingDeleted);
    EXPECT_TRUE(StandInStarts("shaperpt.exe").empty());
    EXPECT_EQ(ListingWindow(), nullptr);
    EXPECT_TRUE(FolderIsBack(window));
    EXPECT_TRUE(shell.CloseAndWait());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ListFailureTest,
    testing::Values(ListFailureCase{"no lister", "shaperpt.exe", true,
                                    "Could not start " + SuitePath("shprpt.bat"), false},
                    ListFailureCase{"no batch file", "shprpt.bat", true,
                                    "Could not find the program file : " + SuitePath("shprpt.bat"),
                                    true},
                    ListFailureCase{"no library", nullptr, false,
                                    "Could not find : " + LibraryPath("SMALL.L55"), true}),
    [](const testing::TestParamInfo<ListFailureCase>& info) {
        return "Case" + std::to_string(info.index);
    });

// The batch file writes nothing: after about 15 seconds of waiting, during
// which the window takes no input and the tick is held, the shell gives up.
TEST_F(LibraryListTest, NoListingWithinFifteenSeconds) {
    // This batch file ends at once without starting a lister, so only the shell's time limit can
    // end the wait.
    WriteFileBytes(SuitePath("shprpt.bat"), "@echo off\r\n");
    WriteFileBytes(LibraryPath("SMALL.L55"), BoardLibraryBytes("shape A\n"));
    // The tick takes over a schematic that the Design Manager log names.
    const std::string log = SuitePath("dmlog.txt");
    const std::string logged = "C:\\TessaronRig\\Sheets\\logged.tssch";
    SetDesignManagerActive(true);
    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    List(shell, window, LibraryPath("SMALL.L55"));
    const DWORD start = GetTickCount();
    // The log is written only once the window is disabled. Written earlier, it could be picked up
    // by a tick that ran before the wait began.
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) == FALSE; }, kActionDeadline));
    WriteFileBytes(log, "Quillon,2026-12-22 10:00:00,1,Rig Tester," + logged + "\r\n");
    const HWND box = shell.WaitForMessageBox(std::chrono::milliseconds(25000));
    // Taken before the other checks so that their waits do not count. The clock starts after the
    // dialog is answered, hence a lower limit somewhat under 15 seconds.
    const DWORD waited = GetTickCount() - start;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(PageText(window, kSchematicPathEdit), "") << "a tick ran during the wait";
    // The box may be up a moment before its text is.
    EXPECT_TRUE(WaitUntil(
        [&] { return MessageBoxText(box) == "Failed to create a listing of the library"; },
        kActionDeadline))
        << MessageBoxText(box);
    EXPECT_GE(waited, 14000u);
    EXPECT_LE(waited, 20000u);
    PostCommand(box, IDOK);
    // The old listing is deleted even though no new one took its place.
    EXPECT_FALSE(ReadFileBytes(SuitePath("lib.txt")).has_value());
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) != FALSE; }, kActionDeadline));
    EXPECT_TRUE(
        WaitUntil([&] { return PageText(window, kSchematicPathEdit) == logged; }, kActionDeadline))
        << "the tick is back";
    // The tick's title names the project alone: the folder is back too.
    EXPECT_TRUE(TitleBecomes(window, "Vantrel - [tools.tsp *]")) << WindowText(window);
    // The schematic taken over by the tick leaves the project changed, as the star in the title
    // shows, so the changes are dropped on closing.
    EXPECT_TRUE(shell.CloseDroppingChanges());
    DeleteFileA(log.c_str());
}

} // namespace
} // namespace rig
