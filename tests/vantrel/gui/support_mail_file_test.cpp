// A support question without a Simple MAPI mail client: the shell offers to
// save it as an e-mail file with the attachments, writes that file in the
// project's folder and asks the system to open it.

#include "projects_gui_support.h"

#include <commctrl.h>

#include "mail/support_message.h"
#include "wait_until.h"
#include "window_probe.h"

namespace rig {
namespace {

// Drives a running shell through a support question when no mail client is set up, and checks what
// ends up on disk. The fixture turns the MAPI profile entry off, routes .eml files to an opener
// that leaves a record, and lays out two design files. AskAfterSending brings a shell as far as
// the offer; the tests then answer Yes, No or Cancel and compare the folder, the saved message and
// the record. The Design Manager switch reading 1 again is the sign that the send command has
// ended.
constexpr char kNoMailClient[] =
    "You should have a MAPI mail client installed before you can send mail";
constexpr char kOffer[] =
    "Save the message with its attachments as an e-mail file, to send from any mail program?";
constexpr char kSaveDialog[] = "Save e-mail file";
constexpr char kAddress[] = "questions@tessaron.example";

const std::string kLog = std::string(kSuiteFolder) + "\\dmlog.txt";
const std::string kSchematic = "C:\\TessaronRig\\Sheets\\amp.tssch";
const std::string kBoard = "C:\\TessaronRig\\Boards\\amp.ddf";
const std::string kMailFile = ProjectFilePath("Vantrel support question.eml");
// What the stand-in xdg-open (tests/standins/xdg-open) records.
constexpr char kOpenedRecord[] = "C:\\TessaronRig\\xdg-open.log";

// Covers NUL, CR, LF and the bytes above 127, which text handling could change on the way into the
// message. The counter is an int because an 8-bit one could never reach 256.
std::string AllByteValues() {
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    return bytes;
}

// Goes through UTF-16, as Windows converts to and from that only. Under code page 1252 the byte E9
// becomes U+00E9 and then C3 A9. Passing explicit lengths keeps a terminating NUL out of both
// counts. Text that needs more than 512 UTF-16 units makes the first call return 0, and the result
// is then empty.
std::string Utf8FromAnsi(const std::string& text) {
    wchar_t wide[512];
    const int wideLength =
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide, 512);
    char utf8[1024];
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, static_cast<std::size_t>(length));
}

// The message without its Date line, which depends on the time of writing.
std::string WithoutDate(const std::string& message) {
    const std::size_t start = message.find("\r\nDate: ");
    if (start == std::string::npos) return message;
    // The search starts past the CR LF in front of Date; from start itself it would find that same
    // line end and cut nothing. In "A\r\nDate: x\r\nB" start is 1 and the next line end is at 10,
    // which leaves "A\r\nB".
    return message.substr(0, start) + message.substr(message.find("\r\n", start + 2));
}

class SupportMailFileTest : public ProjectsGuiTest {
  protected:
    void SetUp() override {
        ProjectsGuiTest::SetUp();
        // No mail client: the Windows profile's [MAIL] MAPI entry is 0.
        char mapi[16] = {};
        // A missing entry reads as the empty default, which TearDown takes to mean that there was
        // none.
        GetProfileStringA("MAIL", "MAPI", "", mapi, sizeof mapi);
        savedMapi_ = mapi;
        WriteProfileStringA("MAIL", "MAPI", "0");
        // Files of type .eml open the way Wine opens web pages: through
        // xdg-open, which the tests' PATH makes the stand-in.
        SetClassesValue(".eml", "TessaronRig.eml");
        SetClassesValue("TessaronRig.eml\\shell\\open\\command",
                        "C:\\windows\\system32\\winebrowser.exe \"%1\"");
        // The tests take the presence of this record as proof that a file was opened, so an old
        // one must go first.
        DeleteFileA(kOpenedRecord);

        // The address is appended as plain text, so it belongs to whichever section the typical
        // profile ends with.
        WriteSuiteProfile(TypicalSuiteProfile(kSuiteFolder) + "SupportAddress=" + kAddress +
                          "\r\n");
        SetDesignManagerActive(true);
        CreateDirectoryA("C:\\TessaronRig\\Sheets", nullptr);
        CreateDirectoryA("C:\\TessaronRig\\Boards", nullptr);
        WriteFileBytes(kSchematic, AllByteValues());
        WriteFileBytes(kBoard, std::string(3000, 'B') + "\r\n");
    }
    void TearDown() override {
        // A null value deletes the entry, so a profile that had none ends without one.
        WriteProfileStringA("MAIL", "MAPI", savedMapi_.empty() ? nullptr : savedMapi_.c_str());
        RegDeleteTreeA(HKEY_CLASSES_ROOT, "TessaronRig.eml");
        RegDeleteTreeA(HKEY_CLASSES_ROOT, ".eml");
        // The record path is turned into a std::string because a braced list in a range-for needs
        // elements of one type.
        for (const std::string& path : {kLog, kSchematic, kBoard, std::string(kOpenedRecord)})
            DeleteFileA(path.c_str());
    }

    static void SetClassesValue(const std::string& key, const std::string& value) {
        HKEY handle = nullptr;
        if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                            &handle, nullptr) != ERROR_SUCCESS)
            return;
        // A null value name sets the key's default value, which is where Windows looks up a file
        // type's class and its command line. The size of REG_SZ data includes the terminating NUL,
        // hence the + 1.
        RegSetValueExA(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
        RegCloseKey(handle);
    }

    // Starts the shell on a project with both designs, shows the E-mail page,
    // ticks all three boxes, writes the comment and presses "Send e-mail", up
    // to the question; nullptr (and a failure) when the shell does not get there.
    HWND AskAfterSending(ShellProcess& shell, const std::string& comment) {
        const HWND window =
            StartWithLastProject(shell, ProjectFilePath("amp.tsp"), "Rig Tester", "1.00");
        if (window == nullptr) return nullptr;
        // Unlike TCM_SETCURSEL, this message also sends the selection notifications, so the shell
        // changes the page as it does for a click.
        SendMessageA(GetDlgItem(window, kTabControl), TCM_SETCURFOCUS, kEmailTab, 0);
        for (const int box : {kLogBox, kSchematicBox, kBoardBox}) {
            const HWND control = FindControl(window, box);
            if (!WaitUntil([&] { return IsWindowEnabled(control) != FALSE; }, kActionDeadline)) {
                ADD_FAILURE() << "box " << box << " stays disabled";
                return nullptr;
            }
            // Sets the tick outright, whatever the box showed before, where a click would toggle
            // it.
            SendMessageA(control, BM_SETCHECK, BST_CHECKED, 0);
        }
        SendMessageA(FindControl(window, kCommentEdit), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(comment.c_str()));
        // Posted, not sent: the click handler shows message boxes, and a sent click would not
        // return until they were answered, which is this thread's next job.
        PostMessageA(FindControl(window, kSendButton), BM_CLICK, 0, 0);
        AnswerMessageBox(shell, kNoMailClient);
        const HWND box = shell.WaitForMessageBox();
        if (box == nullptr || MessageBoxText(box) != kOffer) {
            ADD_FAILURE() << "no question: " << (box ? MessageBoxText(box) : "");
            return nullptr;
        }
        return box;
    }

    // After a save that did not happen: the Design Manager is on again,
    // `folder` holds only `files` (no temporary file either) and nothing
    // was opened.
    static void ExpectNothingSaved(const std::string& folder,
                                   const std::vector<std::string>& files) {
        EXPECT_TRUE(WaitUntil([] { return DesignManagerActive() == "1"; }, kActionDeadline));
        EXPECT_EQ(FilesInFolder(folder), files);
        EXPECT_FALSE(ReadFileBytes(kOpenedRecord).has_value());
    }

    std::string savedMapi_;
};

TEST_F(SupportMailFileTest, YesSavesTheMessageInTheProjectFolderAndOpensIt) {
    // The byte E9 makes the ANSI comment differ from its UTF-8 form in the file. The space after
    // it also ends the hex escape.
    const std::string comment = "Dear support,\r\nthe board caf\xE9 will not route.";
    // A line that the Design Manager took for an event could cost the log before it is attached.
    const MessageAttachment log{"dmlog.txt", "Not a line the Design Manager acts on\r\n"};
    const MessageAttachment schematic{"amp.tssch", AllByteValues()};
    const MessageAttachment board{"amp.ddf", std::string(3000, 'B') + "\r\n"};
    struct Case {
        const char* name;
        bool boardExists;
        std::vector<MessageAttachment> attachments;
    };
    // A ticked design that does not exist is left out, as for the mail client.
    for (const Case& c : {Case{"all three files", true, {log, schematic, board}},
                          Case{"no board design file", false, {log, schematic}}}) {
        SCOPED_TRACE(c.name);
        // The shell deletes the log when it closes.
        WriteFileBytes(kLog, log.bytes);
        // The box can still be ticked in this case, since it goes by the path in the project and
        // not by the file on disk.
        if (!c.boardExists) DeleteFileA(kBoard.c_str());
        DeleteFileA(kMailFile.c_str());
        // A record left by the first case would end the wait for the opener at once in the second.
        DeleteFileA(kOpenedRecord);
        ShellProcess shell;
        const HWND question = AskAfterSending(shell, comment);
        ASSERT_NE(question, nullptr);
        // The Design Manager is off while the question is open.
        EXPECT_EQ(DesignManagerActive(), "0");
        PostCommand(question, IDYES);

        const HWND dialog = shell.WaitForDialog(kSaveDialog);
        ASSERT_NE(dialog, nullptr);
        // Control 1148 shows the proposed file name, without a folder.
        EXPECT_EQ(WindowText(GetDlgItem(dialog, 1148)), "Vantrel support question.eml");
        EXPECT_EQ(DesignManagerActive(), "0");
        // Saved where the dialog starts: the project's folder.
        PostCommand(dialog, IDOK);
        ASSERT_TRUE(
            WaitUntil([] { return ReadFileBytes(kOpenedRecord).has_value(); }, kStartDeadline))
            << "the file was not opened";
        const std::string opened = ReadFileBytes(kOpenedRecord).value_or("");
        const std::string tail = "/TessaronRig/Projects/Vantrel%20support%20question.eml\n";
        // Searching backwards from position 0 can match at the very start only, so this is a
        // prefix test. What lies between prefix and tail depends on where the Wine drive is kept.
        EXPECT_EQ(opened.rfind("file:///", 0), 0u) << opened;
        // The size is compared first because the unsigned subtraction would wrap for a shorter
        // text and compare would throw.
        EXPECT_TRUE(opened.size() > tail.size() &&
                    opened.compare(opened.size() - tail.size(), tail.size(), tail) == 0)
            << opened;

        // The expected bytes come from WriteSupportMessage itself, so this checks what the shell
        // feeds into the message: address, subject, UTF-8 note and attachments in order.
        SupportMessage expected;
        expected.to = kAddress;
        expected.subject = "Vantrel support question";
        expected.note = Utf8FromAnsi(comment);
        expected.attachments = c.attachments;
        const std::string written = ReadFileBytes(kMailFile).value_or("");
        EXPECT_EQ(WithoutDate(written), WithoutDate(WriteSupportMessage(expected).value_or("")));
        // Makes sure that there was a Date line to strip, and fails too when the file could not be
        // read and both sides above were empty.
        EXPECT_NE(written.find("\r\nDate: "), std::string::npos);
        // Nothing else was left in the folder, no temporary file either.
        EXPECT_EQ(FilesInFolder(kProjectFolder),
                  (std::vector<std::string>{"Vantrel support question.eml", "amp.tsp"}));
        EXPECT_TRUE(WaitUntil([] { return DesignManagerActive() == "1"; }, kActionDeadline));
        ASSERT_TRUE(shell.CloseAndWait());
    }
}

TEST_F(SupportMailFileTest, AFullDiskIsReportedAndLeavesNoFile) {
    // The tests' small disk (gui/fault_disks.sh) holds 64 KB.
    const std::string disk = "Q:";
    if (GetFileAttributesA((disk + "\\").c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no small disk " << disk << " (needs root)";
    DeleteFolderFiles(disk);
    WriteFileBytes(kBoard, std::string(100000, 'B'));
    const std::string path = disk + "\\Vantrel support question.eml";
    ShellProcess shell;
    const HWND question = AskAfterSending(shell, "A question");
    ASSERT_NE(question, nullptr);
    PostCommand(question, IDYES);
    const HWND dialog = shell.WaitForDialog(kSaveDialog);
    ASSERT_NE(dialog, nullptr);
    ChooseFileInDialog(dialog, path);
    AnswerMessageBox(shell, "Could not save the e-mail file " + path + ".");
    ExpectNothingSaved(disk, {});
    ASSERT_TRUE(shell.CloseAndWait());
}

// The board design, ticked and attached, is held by a program that shares it
// with no one by the time the file is written: the save stops there, and
// no part of the message is left behind.
TEST_F(SupportMailFileTest, AnAttachmentThatCannotBeReadStopsTheSave) {
    WriteFileBytes(kLog, "Not a line the Design Manager acts on\r\n");
    DeleteFileA(kMailFile.c_str());
    ShellProcess shell;
    const HWND question = AskAfterSending(shell, "A question");
    ASSERT_NE(question, nullptr);
    const HANDLE held = CreateFileA(kBoard.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    PostCommand(question, IDYES);
    const HWND dialog = shell.WaitForDialog(kSaveDialog);
    ASSERT_NE(dialog, nullptr);
    PostCommand(dialog, IDOK);
    AnswerMessageBox(shell, "Could not read " + kBoard + ", so the e-mail file was not saved.");
    CloseHandle(held);
    ExpectNothingSaved(kProjectFolder, {"amp.tsp"});
    ASSERT_TRUE(shell.CloseAndWait());
}

TEST_F(SupportMailFileTest, NoOrCancelLeavesNothingBehind) {
    for (const bool cancelInDialog : {false, true}) {
        SCOPED_TRACE(cancelInDialog ? "Yes, then Cancel in the dialog" : "No");
        ShellProcess shell;
        const HWND question = AskAfterSending(shell, "A question");
        ASSERT_NE(question, nullptr);
        PostCommand(question, cancelInDialog ? IDYES : IDNO);
        if (cancelInDialog) {
            const HWND dialog = shell.WaitForDialog(kSaveDialog);
            ASSERT_NE(dialog, nullptr);
            PostCommand(dialog, IDCANCEL);
            EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kActionDeadline));
        }
        ExpectNothingSaved(kProjectFolder, {"amp.tsp"});
        EXPECT_EQ(shell.VisibleDialog(kSaveDialog), nullptr);
        ASSERT_TRUE(shell.CloseAndWait());
    }
}

} // namespace
} // namespace rig
