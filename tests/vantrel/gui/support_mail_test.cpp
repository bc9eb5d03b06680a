// Support mail through the tests' own mail library, which the shell loads in
// place of the system's and which writes down what it is asked to send.

#include "projects_gui_support.h"

#include <commctrl.h>

#include "wait_until.h"
#include "window_probe.h"

namespace rig {
namespace {

// Checks what the shell hands to Simple MAPI when "Send e-mail" is pressed. The fixture makes Wine
// load the mapi32 library beside the program, which appends its calls to a record file named by an
// environment variable. Each test starts a shell, sets up the E-mail page and sends; most then
// compare the record with text put together by MailStart and MailRecipient. The end of a send
// shows in the Design Manager switch, which reads 0 while a message is up and goes back
// afterwards. Registry, environment and profile changes outlive a shell, so TearDown takes them
// back.
const std::string kLog = std::string(kSuiteFolder) + "\\dmlog.txt";
// The designs of ProjectText, for the tests that need them on disk.
constexpr char kSchematicFile[] = "C:\\TessaronRig\\Sheets\\amp.tssch";
constexpr char kBoardFile[] = "C:\\TessaronRig\\Boards\\amp.ddf";

// Which libraries Wine loads from beside Vantrel.exe rather than its own.
constexpr char kMailOverrideKey[] = "Software\\Wine\\AppDefaults\\Vantrel.exe\\DllOverrides";

// Follows MailStart directly in a record; the file lines and the closing "end" come after it.
std::string MailRecipient(const std::string& address) {
    return "recipient reserved=0 class=1 name=null address=\"" + address + "\" entry=0:null\r\n";
}

// The note has to be given as the record shows it, with line ends written out as backslash
// letters: a CR LF in the edit control is "\\r\\n" here. The file count must match the file lines
// that the caller adds.
std::string MailStart(const std::string& note, int files) {
    return "MAPISendMail session=0 parent=0 flags=9 reserved=0\r\n"
           "message reserved=0 flags=0 subject=\"Vantrel support question\" note=\"" +
           note + "\" type=null date=null conversation=null originator=null recipients=1 files=" +
           std::to_string(files) + "\r\n";
}

class SupportMailTest : public ProjectsGuiTest {
  protected:
    void SetUp() override {
        ProjectsGuiTest::SetUp();
        // The switch is on, so that its return in Tessaron.ini marks the
        // end of a send.
        WriteSuiteProfile(TypicalSuiteProfile(kSuiteFolder));
        SetDesignManagerActive(true);
        // The system's loader takes the library beside the program.
        SetRegistryString(kMailOverrideKey, "mapi32", "native");
        // Set before a shell starts, because a process gets its copy of the environment when it is
        // created.
        SetEnvironmentVariableA("FAKE_MAPI_RECORD", record_.c_str());
        DeleteFileA(record_.c_str());
        // A log left on disk could be read as events or turn up as an attachment.
        DeleteFileA(kLog.c_str());
    }
    void TearDown() override {
        // Without this, shells started by later tests would go on loading the library beside the
        // program.
        RegDeleteKeyValueA(HKEY_CURRENT_USER, kMailOverrideKey, "mapi32");
        SetEnvironmentVariableA("FAKE_MAPI_RECORD", nullptr);
        SetEnvironmentVariableA("FAKE_MAPI_RESULT", nullptr);
        // Two tests set this entry to 0 and it outlasts the process, so it is put back for the
        // tests that need a mail client.
        WriteProfileStringA("MAIL", "MAPI", "1");
        DeleteFileA(record_.c_str());
        DeleteFileA(kLog.c_str());
        DeleteFileA(kSchematicFile);
        DeleteFileA(kBoardFile);
    }

    // Returns the empty string while there is no record, which the tests read as "the library was
    // not called".
    std::string Record() const { return ReadFileBytes(record_).value_or(""); }

    // The E-mail page of a running shell, in front.
    HWND ShowEmailPage(HWND window) {
        SendMessageA(FindControl(window, kTabControl), TCM_SETCURFOCUS, kEmailTab, 0);
        EXPECT_TRUE(WaitUntil([&] { return SelectedTab(window) == kEmailTab; }, kActionDeadline));
        // The page is found as the parent of one of its controls. Callers need it because
        // GetDlgItem and IsDlgButtonChecked look at direct children only.
        return GetParent(FindControl(window, kSendButton));
    }
    // Ticks a box once the page's tick has enabled it.
    static bool Tick(HWND page, int box) {
        if (!WaitUntil([&] { return IsWindowEnabled(GetDlgItem(page, box)) != FALSE; },
                       kActionDeadline))
            return false;
        // A click toggles, so the box must be unticked on entry; on a ticked one this would clear
        // it and the wait below would time out.
        ClickButton(page, box);
        return WaitUntil([&] { return IsDlgButtonChecked(page, box) == BST_CHECKED; },
                         kActionDeadline);
    }
    // Presses "Send e-mail" and waits until the mail library was called and
    // the command has ended (the Design Manager switch is back on).
    bool SendAndFinish(HWND page) {
        // Taken before the click, so that even a very quick send counts as growth. Comparing sizes
        // also works for the second send of a run, when a record already exists.
        const size_t before = Record().size();
        ClickButton(page, kSendButton);
        // The order matters: just after the click the switch still reads 1, so waiting for it
        // alone could end before the send began. Once the record has grown, the return to 1 means
        // that the command is over.
        return WaitUntil([&] { return Record().size() > before; }, kActionDeadline) &&
               WaitUntil([] { return DesignManagerActive() == "1"; }, kActionDeadline);
    }
    // Presses "Send e-mail" and answers the message it shows; the switch is
    // off while the message shows and back on after.
    void SendAndAnswer(ShellProcess& shell, HWND page, const std::string& message) {
        ClickButton(page, kSendButton);
        const HWND box = shell.WaitForMessageBox();
        // ASSERT_NE leaves this helper only; the calling test carries on after the failure.
        ASSERT_NE(box, nullptr) << "no message: " << message;
        EXPECT_EQ(MessageBoxText(box), message);
        EXPECT_EQ(DesignManagerActive(), "0");
        PostCommand(box, IDOK);
        EXPECT_TRUE(WaitUntil([] { return DesignManagerActive() == "1"; }, kActionDeadline));
    }

    const std::string record_ = std::string(kSuiteFolder) + "\\mapi_record.txt";
};

TEST_F(SupportMailTest, NoBoxTickedSendsTheNoteAloneToTheSupportAddress) {
    WritePrivateProfileStringA("Common", "SupportAddress", "help@tessaron.example",
                               SuiteProfilePath().c_str());
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    const HWND page = ShowEmailPage(window);
    EXPECT_EQ(ControlText(page, kCommentEdit), "Enter your comments here:");
    SetControlText(page, kCommentEdit, "Where is\r\nmy board?");
    ASSERT_TRUE(SendAndFinish(page));
    // No files and a note with one line break, which the record shows as four visible characters.
    const std::string mail = MailStart("Where is\\r\\nmy board?", 0) +
                             MailRecipient("help@tessaron.example") + "end\r\n";
    EXPECT_EQ(Record(), mail);
    EXPECT_EQ(ControlText(page, kCommentEdit), "Where is\r\nmy board?") << "the comment stays";

    // Whether mail is available was decided at the first send of the run.
    WriteProfileStringA("MAIL", "MAPI", "0");
    ASSERT_TRUE(SendAndFinish(page));
    // The library appends to its record, so a second, equal send gives the same text twice.
    EXPECT_EQ(Record(), mail + mail);
}

TEST_F(SupportMailTest, TickedBoxesAttachOnlyTheFilesThatExist) {
    // Of the three files whose boxes get ticked, this test writes just the log, so the count in
    // the expected record is 1. Its text is no event, which keeps the Design Manager from using it
    // up.
    WriteFileBytes(kLog, "not an event\r\n");
    ShellProcess shell;
    const HWND window =
        StartWithLastProject(shell, ProjectFilePath("mail.tsp"), "Rig Tester", "1.00");
    ASSERT_NE(window, nullptr);
    const HWND page = ShowEmailPage(window);
    for (const int box : {kLogBox, kSchematicBox, kBoardBox})
        ASSERT_TRUE(Tick(page, box)) << box;
    ASSERT_TRUE(SendAndFinish(page));
    // The record doubles the backslashes of a path, so one backslash on disk takes four in these
    // literals.
    EXPECT_EQ(Record(), MailStart("Enter your comments here:", 1) +
                            MailRecipient("support@example.com") +
                            "file reserved=0 flags=0 position=-1 "
                            "path=\"C:\\\\TessaronRig\\\\Suite\\\\dmlog.txt\" name=\"dmlog.txt\" "
                            "type=null\r\nend\r\n");
}

TEST_F(SupportMailTest, ARunningQuillonRefusesTheSchematicAndTheSwitchComesBack) {
    ShellProcess shell;
    const HWND window =
        StartWithLastProject(shell, ProjectFilePath("mail.tsp"), "Rig Tester", "1.00");
    ASSERT_NE(window, nullptr);
    const HWND page = ShowEmailPage(window);
    ASSERT_TRUE(Tick(page, kSchematicBox));
    {
        // The block limits the editor to this one send. The schematic box stays ticked afterwards,
        // so with Quillon gone the second refusal is about Plexor alone.
        RunningEditor quillon("Qlwin32.exe", "qlwin32");
        ASSERT_TRUE(quillon.Up());
        SendAndAnswer(shell, page, "Please close Quillon before sending the e-mail!");
    }
    // The refusal comes before the mail library is called at all.
    EXPECT_EQ(Record(), "") << "nothing sent";
    {
        RunningEditor plexor("pxwin.exe", "PXWIN32");
        ASSERT_TRUE(plexor.Up());
        ASSERT_TRUE(Tick(page, kBoardBox));
        SendAndAnswer(shell, page, "Please close Plexor before sending the e-mail!");
    }
    EXPECT_EQ(Record(), "");
    ASSERT_TRUE(shell.CloseAndWait());
    // Read after the shell has closed, so this is the value left behind in the file.
    EXPECT_EQ(DesignManagerActive(), "1");
}

TEST_F(SupportMailTest, ALongCommentReachesTheMailClientCutTo259) {
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    const HWND page = ShowEmailPage(window);
    std::string comment;
    // Each word has 8 letters, one digit and a space, so 30 of them make exactly 300 characters;
    // the remainder keeps the number to one digit. The first 259 are 25 whole words and
    // "question5" without its space.
    for (int i = 0; i < 30; ++i)
        comment += "question" + std::to_string(i % 10) + " ";
    ASSERT_EQ(comment.size(), 300u);
    SetControlText(page, kCommentEdit, comment);
    ASSERT_TRUE(SendAndFinish(page));
    EXPECT_EQ(Record(), MailStart(comment.substr(0, 259), 0) +
                            MailRecipient("support@example.com") + "end\r\n");
}

TEST_F(SupportMailTest, OnlyOtherMailClientErrorsAreReported) {
    // The first two results must end the send quietly, the last two must bring up the failure
    // message.
    for (const char* result : {"1", "3", "2", "26"}) {
        SCOPED_TRACE(result);
        // Set before the shell of this round is created, as a running one would not see the
        // change.
        SetEnvironmentVariableA("FAKE_MAPI_RESULT", result);
        // Otherwise the calls of an earlier round would satisfy the check that the library was
        // called.
        DeleteFileA(record_.c_str());
        ShellProcess shell;
        const HWND window = StartShell(shell);
        ASSERT_NE(window, nullptr);
        const HWND page = ShowEmailPage(window);
        if (std::string(result) == "2" || std::string(result) == "26") {
            SendAndAnswer(shell, page, "Send Mail failed to send message.");
            EXPECT_NE(Record(), "");
        } else {
            // The command ends without a message.
            ASSERT_TRUE(SendAndFinish(page));
            // No waiting is needed: SendAndFinish has already seen the command end, so a message
            // would be up by now.
            EXPECT_EQ(shell.WaitForMessageBox(std::chrono::milliseconds(0)), nullptr);
        }
        ASSERT_TRUE(shell.CloseAndWait());
    }
}

TEST_F(SupportMailTest, WithoutAMailClientNothingIsSent) {
    // Has to come before the first send, since the shell settles then whether mail is available
    // and keeps to it.
    WriteProfileStringA("MAIL", "MAPI", "0");
    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    const HWND page = ShowEmailPage(window);
    ClickButton(page, kSendButton);
    AnswerMessageBox(shell,
                     "You should have a MAPI mail client installed before you can send mail");
    // The offer of an e-mail file instead (support_mail_file_test.cpp), declined.
    AnswerMessageBox(shell,
                     "Save the message with its attachments as an e-mail file, to send from any "
                     "mail program?",
                     IDNO);
    EXPECT_TRUE(WaitUntil([] { return DesignManagerActive() == "1"; }, kActionDeadline));
    EXPECT_EQ(Record(), "");
}

TEST_F(SupportMailTest, TheBoardBoxIsDisabledAndUntickedOnceTheBoardPathIsEmpty) {
    ShellProcess shell;
    const HWND window =
        StartWithLastProject(shell, ProjectFilePath("mail.tsp"), "Rig Tester", "1.00");
    ASSERT_NE(window, nullptr);
    const HWND page = ShowEmailPage(window);
    const HWND box = FindControl(window, kBoardBox);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(box) != FALSE; }, kActionDeadline));
    ASSERT_TRUE(Tick(page, kBoardBox));
    // A new project has no design paths. The command is only posted and the page catches up on its
    // own tick, so the boxes are polled.
    PostCommand(window, kNewProjectCommand);
    EXPECT_TRUE(WaitUntil(
        [&] {
            // Both are asked for at once: a box that was disabled but still ticked would not do.
            return !IsWindowEnabled(box) && IsDlgButtonChecked(page, kBoardBox) == BST_UNCHECKED;
        },
        std::chrono::milliseconds(1500)));
    EXPECT_FALSE(IsWindowEnabled(FindControl(window, kSchematicBox)));
    EXPECT_TRUE(IsWindowEnabled(FindControl(window, kLogBox))) << "the log file is still named";
}

TEST_F(SupportMailTest, TheLogTheSchematicAndTheBoardGoInThisOrder) {
    CreateDirectoryA("C:\\TessaronRig\\Sheets", nullptr);
    CreateDirectoryA("C:\\TessaronRig\\Boards", nullptr);
    WriteFileBytes(kSchematicFile, "schematic");
    WriteFileBytes(kBoardFile, "board");
    WriteFileBytes(kLog, "not an event\r\n");
    ShellProcess shell;
    const HWND window =
        StartWithLastProject(shell, ProjectFilePath("mail.tsp"), "Rig Tester", "1.00");
    ASSERT_NE(window, nullptr);
    const HWND page = ShowEmailPage(window);
    // Ticked in the reverse of the expected order, which shows that the attachments do not follow
    // the order of ticking.
    for (const int box : {kBoardBox, kSchematicBox, kLogBox})
        ASSERT_TRUE(Tick(page, box)) << box;
    {
        // An editor whose design is not attached does not matter.
        RunningEditor quillon("Qlwin32.exe", "qlwin32");
        ASSERT_TRUE(quillon.Up());
        // This click takes the schematic's tick away, so the running Quillon must not block the
        // send.
        ClickButton(page, kSchematicBox);
        ASSERT_TRUE(SendAndFinish(page));
        // Ticked again for the second send, which happens after the block and so without the
        // editor.
        ASSERT_TRUE(Tick(page, kSchematicBox));
    }
    ASSERT_TRUE(SendAndFinish(page));
    const std::string log = "file reserved=0 flags=0 position=-1 "
                            "path=\"C:\\\\TessaronRig\\\\Suite\\\\dmlog.txt\" "
                            "name=\"dmlog.txt\" type=null\r\n";
    const std::string schematic = "file reserved=0 flags=0 position=-1 "
                                  "path=\"C:\\\\TessaronRig\\\\Sheets\\\\amp.tssch\" "
                                  "name=\"amp.tssch\" type=null\r\n";
    const std::string board = "file reserved=0 flags=0 position=-1 "
                              "path=\"C:\\\\TessaronRig\\\\Boards\\\\amp.ddf\" "
                              "name=\"amp.ddf\" type=null\r\n";
    const std::string recipient = MailRecipient("support@example.com");
    // Holds both sends: first the log and the board with a count of 2, then all three with a count
    // of 3. The log can be attached twice because its text is no event and it stays on disk.
    EXPECT_EQ(Record(), MailStart("Enter your comments here:", 2) + recipient + log + board +
                            "end\r\n" + MailStart("Enter your comments here:", 3) + recipient +
                            log + schematic + board + "end\r\n");
}

// The switch comes back as it was, in memory too: switched off it stays off
// and the log is left alone; switched on, the next pass reads the log.
TEST_F(SupportMailTest, TheDesignManagerIsBackAsItWasAfterASend) {
    for (const char* before : {"0", "1"}) {
        SCOPED_TRACE(before);
        SetDesignManagerActive(std::string(before) == "1");
        DeleteFileA(kLog.c_str());
        ShellProcess shell;
        const HWND window = StartShell(shell);
        ASSERT_NE(window, nullptr);
        const HWND page = ShowEmailPage(window);
        // The record is not cleared between the two rounds, so the second one starts from the size
        // the first left.
        const size_t sent = Record().size();
        ClickButton(page, kSendButton);
        // SendAndFinish does not fit here: it waits for the switch to read 1, which would not
        // happen in the round that starts with 0.
        ASSERT_TRUE(WaitUntil([&] { return Record().size() > sent; }, kActionDeadline));
        // An event line for Plexor, written after the mail library was called. With the switch on,
        // the shell goes to tab 1 and deletes the log; with it off, neither may happen.
        WriteFileBytes(kLog, "Plexor,t,12,u,-\r\n");
        if (std::string(before) == "1") {
            EXPECT_TRUE(WaitUntil([&] { return SelectedTab(window) == 1; }, kActionDeadline));
            EXPECT_TRUE(WaitUntil(
                [] { return GetFileAttributesA(kLog.c_str()) == INVALID_FILE_ATTRIBUTES; },
                kActionDeadline));
        } else {
            // Two title rewrites after the send: a whole tick has passed.
            ASSERT_TRUE(ATickPasses(window));
            EXPECT_EQ(SelectedTab(window), kEmailTab);
            EXPECT_NE(GetFileAttributesA(kLog.c_str()), INVALID_FILE_ATTRIBUTES);
        }
        EXPECT_EQ(DesignManagerActive(), before);
        ASSERT_TRUE(shell.CloseAndWait());
    }
}

} // namespace
} // namespace rig
