#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "setup_run.h"
#include "shell_gui_test.h"
#include "shell_process.h"
#include "suite_machine.h"
#include "wait_until.h"
#include "window_probe.h"

namespace {

using rig::kSuiteDirectoriesKey;
using std::chrono::milliseconds;

constexpr char kUninstallKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TessaronTools";
constexpr char kShellKey[] = "Software\\Tessaron Technology BV\\Vantrel";
const char* const kInstalledFiles[] = {"Vantrel.exe",  "kitsplay.exe", "kitsview.exe",
                                       "Vantrel.HLP",  "Tipofday.txt", "Uninstall.exe",
                                       "Uninstall.lst"};
// Where the system keeps what it removes at the next restart.
constexpr char kSessionManagerKey[] = "System\\CurrentControlSet\\Control\\Session Manager";
constexpr char kPendingValue[] = "PendingFileRenameOperations";

// Exit statuses of the installer and the uninstaller.
constexpr int kDone = 0;
constexpr int kStopped = 2;
constexpr int kRestartNeeded = 3010;
constexpr milliseconds kSetupDeadline{60000};

std::string KnownFolder(int id) {
    char path[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Installer() {
    return rig::TestProgramFolder() + "..\\package-test\\" + TESSARON_INSTALLER;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// `text` in the system's ANSI code page, which the shell and the test's
// narrow calls use; empty when a character has no place in it.
std::string InAnsiCodePage(const std::wstring& text) {
    BOOL lost = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), -1, nullptr, 0,
                                         nullptr, &lost);
    if (size <= 0 || lost) return std::string();
    std::string ansi(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), -1, &ansi[0], size, nullptr,
                        nullptr);
    ansi.resize(static_cast<size_t>(size - 1));
    return ansi;
}

// Every file directly in `folder` with its bytes: what "nothing changed" compares.
std::map<std::string, std::string> FolderContent(const std::string& folder) {
    std::map<std::string, std::string> content;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return content;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            content[found.cFileName] =
                rig::ReadFileBytes(folder + "\\" + found.cFileName).value_or("");
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return content;
}

// The raw list of what the system removes at the next restart; nullopt when empty.
std::optional<std::string> PendingRemovals() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManagerKey, 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS)
        return std::nullopt;
    DWORD size = 0;
    std::optional<std::string> value;
    if (RegQueryValueExA(key, kPendingValue, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS) {
        std::string bytes(size, '\0');
        if (RegQueryValueExA(key, kPendingValue, nullptr, nullptr,
                             reinterpret_cast<BYTE*>(&bytes[0]), &size) == ERROR_SUCCESS)
            value = bytes.substr(0, size);
    }
    RegCloseKey(key);
    return value;
}

void RestorePendingRemovals(const std::optional<std::string>& value) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManagerKey, 0, KEY_SET_VALUE, &key) !=
        ERROR_SUCCESS)
        return;
    if (value)
        RegSetValueExA(key, kPendingValue, 0, REG_MULTI_SZ,
                       reinterpret_cast<const BYTE*>(value->data()),
                       static_cast<DWORD>(value->size()));
    else
        RegDeleteValueA(key, kPendingValue);
    RegCloseKey(key);
}

// A file another program holds open without sharing: it can be neither
// written nor removed while this lives.
class HeldOpen {
  public:
    explicit HeldOpen(const std::string& path)
        : handle_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~HeldOpen() {
        if (Held()) CloseHandle(handle_);
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

class InstallerTest : public rig::ShellGuiTest {
  protected:
    void SetUp() override {
        ShellGuiTest::SetUp();
        RemoveInstallation(installFolder_);
    }

    void TearDown() override {
        DeleteFileA(projectFile_.c_str());
        RemoveDirectoryA(projectFolder_.c_str());
        RemoveInstallation(installFolder_);
        DeleteFileA(uninstallerCopy_.c_str());
    }

    // Whatever an earlier run left: the files, the menu and uninstall entries.
    void RemoveInstallation(const std::string& folder) {
        RegDeleteTreeA(HKEY_CURRENT_USER, kUninstallKey);
        for (const char* file : kInstalledFiles)
            DeleteFileA((folder + "\\" + file).c_str());
        RemoveDirectoryA(folder.c_str());
        DeleteFileA((menuFolder_ + "\\Vantrel.lnk").c_str());
        DeleteFileA((menuFolder_ + "\\Uninstall Tessaron Tools.lnk").c_str());
        RemoveDirectoryA(menuFolder_.c_str());
    }

    std::string Installed(const std::string& file) const { return installFolder_ + "\\" + file; }

    bool AllInstalled(const std::string& folder) const {
        for (const char* file : kInstalledFiles)
            if (!Exists(folder + "\\" + file)) return false;
        return true;
    }

    bool NoneLeft(const std::string& folder) const {
        return !Exists(folder) && !Exists(menuFolder_) &&
               !rig::RegistryString(kUninstallKey, "InstallLocation");
    }

    std::string InstallCommand(bool silent, const std::string& folder) const {
        return "\"" + Installer() + "\"" + (silent ? " /S" : "") + " /D=" + folder;
    }

    int InstallSilently(const std::string& folder) const {
        return rig::RunAndWait(InstallCommand(true, folder), "", kSetupDeadline);
    }

    // The uninstaller as the system runs it: from a copy outside the folder,
    // told the folder by _?=, so that the end of this run is its own.
    std::string UninstallCommand(bool silent, const std::string& folder) const {
        CopyFileA((folder + "\\Uninstall.exe").c_str(), uninstallerCopy_.c_str(), FALSE);
        return "\"" + uninstallerCopy_ + "\"" + (silent ? " /S" : "") + " _?=" + folder;
    }

    int UninstallSilently(const std::string& folder) const {
        return rig::RunAndWait(UninstallCommand(true, folder), "", kSetupDeadline);
    }

    // The installed shell, running with its main window.
    void StartInstalledShell(rig::ShellProcess& shell, const std::string& folder) {
        ASSERT_TRUE(shell.StartProgram(folder + "\\Vantrel.exe"));
        ASSERT_NE(shell.WaitForMainWindow(), nullptr) << "the installed shell shows no main window";
    }

    const std::string installFolder_ =
        KnownFolder(CSIDL_LOCAL_APPDATA) + "\\Programs\\Tessaron Tools";
    const std::string menuFolder_ = KnownFolder(CSIDL_PROGRAMS) + "\\Tessaron Tools";
    const std::string projectFolder_ = installFolder_ + "\\project";
    const std::string projectFile_ = projectFolder_ + "\\mine.tsp";
    const std::string uninstallerCopy_ = [] {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        return std::string(temp) + "Tessaron uninstaller copy.exe";
    }();
};

// The per-user installer, silent: it puts the programs in the user's own
// program folder with a Start-menu entry; the installed shell starts; the
// uninstaller takes away what was installed and nothing of the user's.
TEST_F(InstallerTest, InstallsStartsAndUninstallsLeavingTheUsersFiles) {
    ASSERT_TRUE(Exists(Installer())) << Installer();
    ASSERT_EQ(rig::RunAndWait("\"" + Installer() + "\" /S", "", kSetupDeadline), kDone);
    EXPECT_TRUE(AllInstalled(installFolder_));
    EXPECT_TRUE(Exists(menuFolder_ + "\\Vantrel.lnk"));
    EXPECT_EQ(rig::RegistryString(kUninstallKey, "InstallLocation"), installFolder_);

    {
        rig::ShellProcess shell;
        StartInstalledShell(shell, installFolder_);
        ASSERT_TRUE(shell.CloseAndWait());
    }
    // What the user made meanwhile: the shell's settings, saved when it
    // closed, and a project in the default project folder beside the program.
    const auto settings = rig::RegistryBranch(kShellKey);
    ASSERT_FALSE(settings.empty()) << "the shell saved no settings";
    const auto suiteKeys = rig::RegistryBranch(kSuiteDirectoriesKey);
    const auto profile = rig::ReadSuiteProfile();
    CreateDirectoryA(projectFolder_.c_str(), nullptr);
    rig::WriteFileBytes(projectFile_, "a project of the user's");

    // The uninstaller runs on from a copy of itself, so its own end says
    // nothing: wait for what it removes, its uninstall entry last.
    ASSERT_NE(rig::RunAndWait("\"" + Installed("Uninstall.exe") + "\" /S"), -1);
    const auto uninstalled = [&] {
        for (const char* file : kInstalledFiles)
            if (Exists(Installed(file))) return false;
        return !Exists(menuFolder_) && !rig::RegistryString(kUninstallKey, "InstallLocation");
    };
    EXPECT_TRUE(rig::WaitUntil(uninstalled, milliseconds(20000)))
        << "installed files, the Start-menu entry or the uninstall entry are still there";
    EXPECT_EQ(rig::ReadFileBytes(projectFile_), std::string("a project of the user's"));
    EXPECT_EQ(rig::RegistryBranch(kShellKey), settings);
    EXPECT_EQ(rig::RegistryBranch(kSuiteDirectoriesKey), suiteKeys);
    EXPECT_EQ(rig::ReadSuiteProfile(), profile);
}

// Silent runs cannot ask: with the shell running (seen by its window, or by
// its program file in use while it shows no window yet) or another program
// of the package in use, they end with status 2 and change nothing.
TEST_F(InstallerTest, SilentRunsStopWithoutAChangeWhileTheShellRuns) {
    ASSERT_EQ(InstallSilently(installFolder_), kDone);
    // An older kitsplay, as a reinstall finds it: replacing it would show.
    rig::WriteFileBytes(Installed("kitsplay.exe"), "an older kitsplay");
    const auto files = FolderContent(installFolder_);
    const auto entry = rig::RegistryBranch(kUninstallKey);
    const auto unchanged = [&] {
        return FolderContent(installFolder_) == files &&
               rig::RegistryBranch(kUninstallKey) == entry && Exists(menuFolder_ + "\\Vantrel.lnk");
    };

    {
        rig::ShellProcess shell;
        StartInstalledShell(shell, installFolder_);
        EXPECT_EQ(InstallSilently(installFolder_), kStopped) << "installing over the running shell";
        EXPECT_TRUE(unchanged());
        EXPECT_EQ(UninstallSilently(installFolder_), kStopped) << "uninstalling the running shell";
        EXPECT_TRUE(unchanged());
        ASSERT_TRUE(shell.CloseAndWait());
    }
    {
        // Without Tessaron.ini the shell only shows its complaint, no window of its own.
        rig::RemoveSuiteProfile();
        rig::ShellProcess shell;
        ASSERT_TRUE(shell.StartProgram(Installed("Vantrel.exe")));
        const HWND complaint = shell.WaitForMessageBox();
        ASSERT_NE(complaint, nullptr);
        EXPECT_EQ(InstallSilently(installFolder_), kStopped) << "installing over a shell in use";
        EXPECT_EQ(UninstallSilently(installFolder_), kStopped) << "uninstalling a shell in use";
        EXPECT_TRUE(unchanged());
        rig::PostCommand(complaint, IDOK);
        ASSERT_TRUE(shell.WaitForExit());
    }
    {
        HeldOpen kitsview(Installed("kitsview.exe"));
        ASSERT_TRUE(kitsview.Held());
        EXPECT_EQ(InstallSilently(installFolder_), kStopped) << "installing over kitsview in use";
    }
    EXPECT_TRUE(unchanged());

    EXPECT_EQ(InstallSilently(installFolder_), kDone);
    // Missing would differ from the older bytes too.
    EXPECT_TRUE(AllInstalled(installFolder_));
    EXPECT_NE(rig::ReadFileBytes(Installed("kitsplay.exe")), std::string("an older kitsplay"));
    EXPECT_EQ(UninstallSilently(installFolder_), kDone);
    EXPECT_TRUE(NoneLeft(installFolder_));
}

// Interactive runs ask the user to close the shell: Cancel stops with
// nothing changed, Retry after closing it goes on and finishes.
TEST_F(InstallerTest, InteractiveRunsAskToCloseTheShell) {
    ASSERT_EQ(InstallSilently(installFolder_), kDone);
    rig::WriteFileBytes(Installed("kitsplay.exe"), "an older kitsplay");
    struct Run {
        const char* name;
        const char* button;
        std::function<std::string()> command;
        std::function<bool()> done;
    };
    const Run runs[] = {
        {"install", "&Install", [&] { return InstallCommand(false, installFolder_); },
         [&] {
             return AllInstalled(installFolder_) &&
                    rig::ReadFileBytes(Installed("kitsplay.exe")) != "an older kitsplay";
         }},
        {"uninstall", "&Uninstall", [&] { return UninstallCommand(false, installFolder_); },
         [&] { return NoneLeft(installFolder_); }},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        rig::ShellProcess shell;
        StartInstalledShell(shell, installFolder_);
        const auto files = FolderContent(installFolder_);
        const auto entry = rig::RegistryBranch(kUninstallKey);
        {
            rig::SetupRun setup(run.command());
            const HWND question = setup.QuestionAfter(run.button, "Vantrel is running");
            ASSERT_NE(question, nullptr) << "no question to close the shell";
            rig::PostCommand(question, IDCANCEL);
            EXPECT_EQ(setup.Finish(), kStopped);
            EXPECT_TRUE(EndsWith(setup.LastTitle(), ": Stopped")) << setup.LastTitle();
            EXPECT_EQ(FolderContent(installFolder_), files);
            EXPECT_EQ(rig::RegistryBranch(kUninstallKey), entry);
        }
        {
            rig::SetupRun setup(run.command());
            const HWND question = setup.QuestionAfter(run.button, "Vantrel is running");
            ASSERT_NE(question, nullptr);
            ASSERT_TRUE(shell.CloseAndWait());
            rig::PostCommand(question, IDRETRY);
            EXPECT_EQ(setup.Finish(), kDone);
            EXPECT_TRUE(EndsWith(setup.LastTitle(), ": Completed")) << setup.LastTitle();
            EXPECT_TRUE(run.done());
        }
    }
}

// A file that cannot be removed now is left to the system's removal at the
// next restart, and the uninstaller says so; the uninstall entry and the
// uninstaller stay until a run after that finds every installed file gone.
TEST_F(InstallerTest, UninstallLeavesAFileInUseToTheRestart) {
    const auto pendingBefore = PendingRemovals();
    ASSERT_EQ(InstallSilently(installFolder_), kDone);
    {
        HeldOpen kitsview(Installed("kitsview.exe"));
        ASSERT_TRUE(kitsview.Held());
        {
            rig::SetupRun uninstall(UninstallCommand(false, installFolder_));
            const HWND notice =
                uninstall.QuestionAfter("&Uninstall", "will be removed when Windows restarts");
            ASSERT_NE(notice, nullptr) << "the uninstaller did not say what is left to the restart";
            EXPECT_NE(rig::MessageBoxText(notice).find("kitsview.exe"), std::string::npos);
            rig::ClickButton(notice, IDOK);
            EXPECT_EQ(uninstall.Finish(), kRestartNeeded);
            EXPECT_TRUE(EndsWith(uninstall.LastTitle(), ": Finishes at restart"))
                << uninstall.LastTitle();
        }
        // Run again before the restart, it still cannot finish.
        EXPECT_EQ(UninstallSilently(installFolder_), kRestartNeeded);
        EXPECT_TRUE(Exists(Installed("kitsview.exe")));
        for (const char* file : {"Vantrel.exe", "kitsplay.exe", "Vantrel.HLP", "Tipofday.txt"})
            EXPECT_FALSE(Exists(Installed(file))) << file;
        EXPECT_EQ(rig::ReadFileBytes(Installed("Uninstall.lst")), std::string("kitsview.exe\r\n"));
        EXPECT_TRUE(Exists(Installed("Uninstall.exe")));
        EXPECT_EQ(rig::RegistryString(kUninstallKey, "InstallLocation"), installFolder_);
        EXPECT_FALSE(Exists(menuFolder_ + "\\Vantrel.lnk"));
        EXPECT_NE(Lower(PendingRemovals().value_or("")).find(Lower(Installed("kitsview.exe"))),
                  std::string::npos)
            << "kitsview.exe is not among the removals at the next restart";
    }
    RestorePendingRemovals(pendingBefore);

    EXPECT_EQ(UninstallSilently(installFolder_), kDone);
    EXPECT_TRUE(NoneLeft(installFolder_));
}

// A file of the same name that the installer did not put there is replaced
// only when the user says so; silent runs stop without a change. The
// uninstaller removes what its list names and nothing else.
TEST_F(InstallerTest, AFileThatWasThereBeforeIsNeverTakenUnasked) {
    CreateDirectoryA((KnownFolder(CSIDL_LOCAL_APPDATA) + "\\Programs").c_str(), nullptr);
    ASSERT_TRUE(CreateDirectoryA(installFolder_.c_str(), nullptr));
    rig::WriteFileBytes(Installed("Tipofday.txt"), "the suite's own tips");
    const auto before = FolderContent(installFolder_);

    EXPECT_EQ(InstallSilently(installFolder_), kStopped);
    EXPECT_EQ(FolderContent(installFolder_), before);
    EXPECT_TRUE(rig::RegistryBranch(kUninstallKey).empty());
    {
        rig::SetupRun install(InstallCommand(false, installFolder_));
        const HWND question = install.QuestionAfter("&Install", "Tipofday.txt was not installed");
        ASSERT_NE(question, nullptr) << "the installer did not ask about Tipofday.txt";
        rig::PostCommand(question, IDNO);
        EXPECT_EQ(install.Finish(), kStopped);
        EXPECT_TRUE(EndsWith(install.LastTitle(), ": Stopped")) << install.LastTitle();
        EXPECT_EQ(FolderContent(installFolder_), before);
        EXPECT_TRUE(rig::RegistryBranch(kUninstallKey).empty());
    }
    {
        rig::SetupRun install(InstallCommand(false, installFolder_));
        const HWND question = install.QuestionAfter("&Install", "Tipofday.txt was not installed");
        ASSERT_NE(question, nullptr);
        rig::PostCommand(question, IDYES);
        EXPECT_EQ(install.Finish(), kDone);
        EXPECT_TRUE(AllInstalled(installFolder_));
        EXPECT_NE(rig::ReadFileBytes(Installed("Tipofday.txt")),
                  std::string("the suite's own tips"));
    }

    // Without a sound list the uninstaller cannot tell its files: it takes
    // none. The list missing, empty, or naming what is not the package's.
    const auto installed = FolderContent(installFolder_);
    const std::string listed = rig::ReadFileBytes(Installed("Uninstall.lst")).value_or("");
    const std::optional<std::string> damagedLists[] = {std::nullopt, std::string(),
                                                       listed + "..\\..\\Tessaron.ini\r\n"};
    for (const auto& damaged : damagedLists) {
        SCOPED_TRACE(damaged.value_or("no list"));
        if (damaged)
            rig::WriteFileBytes(Installed("Uninstall.lst"), *damaged);
        else
            ASSERT_TRUE(DeleteFileA(Installed("Uninstall.lst").c_str()));
        EXPECT_EQ(UninstallSilently(installFolder_), kStopped);
        rig::WriteFileBytes(Installed("Uninstall.lst"), listed);
        EXPECT_EQ(FolderContent(installFolder_), installed);
        EXPECT_EQ(rig::RegistryString(kUninstallKey, "InstallLocation"), installFolder_);
    }

    // A name the list leaves out is not the uninstaller's to remove.
    std::string list = listed;
    const auto line = list.find("Vantrel.HLP\r\n");
    ASSERT_NE(line, std::string::npos) << list;
    list.erase(line, std::string("Vantrel.HLP\r\n").size());
    rig::WriteFileBytes(Installed("Uninstall.lst"), list);
    EXPECT_EQ(UninstallSilently(installFolder_), kDone);
    EXPECT_EQ(FolderContent(installFolder_).size(), 1u);
    EXPECT_TRUE(Exists(Installed("Vantrel.HLP")));
    EXPECT_FALSE(rig::RegistryString(kUninstallKey, "InstallLocation"));
    DeleteFileA(Installed("Vantrel.HLP").c_str());
}

// Installed a second time elsewhere, the newer folder owns the menu and the
// uninstall entry: uninstalling the older one leaves them.
TEST_F(InstallerTest, UninstallingAnOlderFolderKeepsTheNewerOnesEntries) {
    const std::string newer = "C:\\TessaronRig\\Second Tools";
    RemoveInstallation(newer);
    ASSERT_EQ(InstallSilently(installFolder_), kDone);
    ASSERT_EQ(InstallSilently(newer), kDone);

    EXPECT_EQ(UninstallSilently(installFolder_), kDone);
    EXPECT_FALSE(Exists(installFolder_));
    EXPECT_EQ(rig::RegistryString(kUninstallKey, "InstallLocation"), newer);
    EXPECT_TRUE(Exists(menuFolder_ + "\\Vantrel.lnk"));
    EXPECT_EQ(UninstallSilently(newer), kDone);
    EXPECT_TRUE(NoneLeft(newer));
    RemoveInstallation(newer);
}

// Blanks, brackets, a comma and letters beyond ASCII in the folder's name
// change nothing: the installed shell runs from there and is found running,
// a file in use there is seen and left to the restart.
TEST_F(InstallerTest, InstallsIntoAFolderWithBlanksAndAccents) {
    const std::string parent = InAnsiCodePage(L"C:\\TessaronRig\\Pr\u00f8gram F\u00efles (x86)");
    ASSERT_FALSE(parent.empty()) << "the ANSI code page has no place for the accents";
    const std::string folder = parent + InAnsiCodePage(L"\\Tessaron, T\u00f6\u00f6ls");
    RemoveInstallation(folder);

    ASSERT_EQ(InstallSilently(folder), kDone);
    EXPECT_TRUE(AllInstalled(folder));
    EXPECT_EQ(rig::RegistryString(kUninstallKey, "InstallLocation"), folder);
    {
        rig::ShellProcess shell;
        StartInstalledShell(shell, folder);
        EXPECT_EQ(UninstallSilently(folder), kStopped);
        EXPECT_TRUE(AllInstalled(folder));
        ASSERT_TRUE(shell.CloseAndWait());
    }
    const auto pendingBefore = PendingRemovals();
    {
        HeldOpen kitsview(folder + "\\kitsview.exe");
        ASSERT_TRUE(kitsview.Held());
        EXPECT_EQ(InstallSilently(folder), kStopped);
        EXPECT_EQ(UninstallSilently(folder), kRestartNeeded);
    }
    RestorePendingRemovals(pendingBefore);
    EXPECT_EQ(UninstallSilently(folder), kDone);
    EXPECT_TRUE(NoneLeft(folder));
    RemoveInstallation(folder);
    RemoveDirectoryA(parent.c_str());
}

} // namespace
