// Settings, Tessaron.ini entries and project files from outside that are
// too long for their buffers or hold line breaks: the shell neither crashes
// nor deletes a file it did not create nor changes a setting it did not mean
// to write.

#include "projects_gui_support.h"

#include "wait_until.h"
#include "window_probe.h"

#include <map>
#include <string>
#include <vector>

namespace rig {
namespace {

constexpr int kSaveAsCommand = 32780;

// Everything below the maker's key but the shell's own settings.
std::map<std::string, std::string> SuiteRegistry() {
    auto values = RegistryBranch(kMakerKey);
    for (auto it = values.begin(); it != values.end();)
        it = it->first.rfind("Vantrel\\", 0) == 0 ? values.erase(it) : std::next(it);
    return values;
}

// The sections and keys of an INI text, in order, with their values.
std::vector<std::string> IniLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A folder path of n characters below C:\TessaronRig.
std::string LongFolder(size_t n) {
    const std::string base = "C:\\TessaronRig\\";
    return base + std::string(n - base.size(), 'x');
}

void SetRegistryBytes(const std::string& key, const std::string& name, const std::string& bytes) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                              &handle, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(handle, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(bytes.data()),
                   static_cast<DWORD>(bytes.size()));
    RegCloseKey(handle);
}

class HostileSettingsTest : public ProjectsGuiTest {
  protected:
    // Opens the dialog with the command or button, checks that it shows and
    // cancels it; the shell must still be running.
    void OpenAndCancel(ShellProcess& shell, const std::string& title,
                       const std::function<void()>& open) {
        open();
        const HWND dialog = shell.WaitForDialog(title);
        ASSERT_NE(dialog, nullptr) << title;
        PostCommand(dialog, IDCANCEL);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kActionDeadline)) << title;
        ASSERT_TRUE(shell.Running()) << title;
    }
};

TEST_F(HostileSettingsTest, LongFoldersNeverReachAFileDialogTheyWouldBreak) {
    struct Case {
        size_t length;
        bool withNul;
    };
    const Case cases[] = {{257, true},  {258, true},  {259, true},  {260, true},
                          {257, false}, {258, false}, {259, false}, {260, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.withNul ? " with NUL" : " without NUL"));
        const std::string folder = LongFolder(c.length);
        CreateDirectoryA(folder.c_str(), nullptr);
        const std::string bytes = c.withNul ? folder + '\0' : folder;
        SetRegistryBytes(kSuiteDirectoriesKey, "Project Path", bytes);
        SetRegistryBytes(kSuiteDirectoriesKey, "Sheet Path", bytes);
        const auto registryBefore = SuiteRegistry();
        const auto profileBefore = ReadSuiteProfile();

        ShellProcess shell;
        const HWND window = StartShell(shell);
        ASSERT_NE(window, nullptr);
        OpenAndCancel(shell, "Open project file",
                      [&] { PostCommand(window, kOpenProjectCommand); });
        OpenAndCancel(shell, "Save file as", [&] { PostCommand(window, kSaveAsCommand); });
        OpenAndCancel(shell, "Select Quillon Schematic Design file", [&] {
            ClickButton(GetParent(FindControl(window, kSchematicPathEdit)), kBrowseSchematicButton);
        });
        ASSERT_TRUE(shell.CloseAndWait());

        EXPECT_EQ(SuiteRegistry(), registryBefore);
        EXPECT_EQ(ReadSuiteProfile(), profileBefore);
        RemoveDirectoryA(folder.c_str());
    }
}

TEST_F(HostileSettingsTest, ACutLogPathDeletesNoOtherFile) {
    const std::string folder = "C:\\D\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string cutName = folder + std::string(254, 'v');
    WriteFileBytes(cutName, "someone else's file");
    std::string profile = TypicalSuiteProfile(kSuiteFolder);
    const std::string logEntry = "DesignManagerLogFile=";
    const size_t at = profile.find(logEntry) + logEntry.size();
    profile.replace(at, profile.find("\r\n", at) - at, cutName + ".log");
    WriteSuiteProfile(profile);
    const auto registryBefore = SuiteRegistry();

    ShellProcess shell;
    const HWND window = StartShell(shell);
    ASSERT_NE(window, nullptr);
    // New deletes the log too.
    PostCommand(window, kNewProjectCommand);
    ASSERT_TRUE(Settle(window));
    ASSERT_TRUE(shell.CloseAndWait());

    EXPECT_EQ(ReadFileBytes(cutName), std::optional<std::string>("someone else's file"));
    EXPECT_EQ(ReadSuiteProfile(), std::optional<std::string>(profile));
    EXPECT_EQ(SuiteRegistry(), registryBefore);
    DeleteFileA(cutName.c_str());
    RemoveDirectoryA(folder.c_str());
}

TEST_F(HostileSettingsTest, LineBreaksInTheEngineerAddNoSettingToTessaronIni) {
    const std::string evil = "[Common]\rExecPath=C:\\Evil\\";
    struct Case {
        std::string inFile;  // the engineer in the project file (lone CRs only survive its lines)
        std::string typed;   // then put into the Engineer field, empty for none
        std::string written; // UserName afterwards
    };
    const Case cases[] = {
        {"Mallory\r" + evil, "", "Mallory[Common]ExecPath=C:\\Evil\\"},
        {"Eve", "Eve\n[Common]\nExecPath=C:\\Evil\\", "Eve[Common]ExecPath=C:\\Evil\\"},
        {"Eve", "Eve\r\n[Common]\r\nExecPath=C:\\Evil\\\r\n", "Eve[Common]ExecPath=C:\\Evil\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        WriteSuiteProfile(TypicalSuiteProfile(kSuiteFolder));
        auto expected = IniLines(TypicalSuiteProfile(kSuiteFolder));
        expected[1] = "UserName=" + c.written;
        const std::string path = ProjectFilePath("hostile.tsp");
        std::string text = ProjectText(c.inFile, "1.00");
        const std::string description = "\"Description\",\"Amplifier\"";
        text.replace(text.find(description), description.size(),
                     "\"Description\",\"line\r[Network]\rUserName=Mallory\"");
        WriteFileBytes(path, text);
        SetRegistryString(kShellSettingKey, "LastFile", path);
        const auto registryBefore = SuiteRegistry();

        ShellProcess shell;
        const HWND window = StartShell(shell);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(
            WaitUntil([&] { return PageText(window, kEngineerEdit) == c.inFile; }, kActionDeadline))
            << PageText(window, kEngineerEdit);
        if (!c.typed.empty()) {
            SendMessageA(FindControl(window, kEngineerEdit), WM_SETTEXT, 0,
                         reinterpret_cast<LPARAM>(c.typed.c_str()));
            ASSERT_TRUE(Settle(window));
        }
        ASSERT_TRUE(shell.CloseDroppingChanges());

        EXPECT_EQ(IniLines(ReadSuiteProfile().value_or("")), expected);
        EXPECT_EQ(SuiteProfileValue("Common", "ExecPath"),
                  std::optional<std::string>(kSuiteFolder));
        EXPECT_EQ(SuiteRegistry(), registryBefore);
        // The project file keeps its bytes.
        EXPECT_EQ(ReadFileBytes(path), std::optional<std::string>(text));
    }
}

// A recent entry that opens a device instead of a file: a read from the pipe
// (which the test holds and never writes to) would never end.
TEST_F(HostileSettingsTest, ARecentEntryThatIsADeviceFailsLikeAMissingFile) {
    const std::string pipe = "\\\\.\\pipe\\TessaronRigRecent";
    const HANDLE server = CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                           PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    for (const std::string& device : {pipe, std::string("NUL")}) {
        SCOPED_TRACE(device);
        SetRegistryString(kRecentFilesKey, "File1", device);
        const auto profileBefore = ReadSuiteProfile();

        ShellProcess shell;
        const HWND window = StartShell(shell);
        ASSERT_NE(window, nullptr);
        PostCommand(window, kFirstRecentFileCommand);
        AnswerMessageBox(shell, "Failed to open file " + device);
        ASSERT_TRUE(Settle(window));
        ASSERT_TRUE(shell.CloseAndWait());

        EXPECT_EQ(RegistryString(kRecentFilesKey, "File1"), std::nullopt);
        EXPECT_EQ(ReadSuiteProfile(), profileBefore);
    }
    CloseHandle(server);
}

} // namespace
} // namespace rig
