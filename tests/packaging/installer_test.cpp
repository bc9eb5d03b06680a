#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "shell_gui_test.h"
#include "shell_process.h"
#include "suite_machine.h"
#include "wait_until.h"

namespace {

using rig::kSuiteDirectoriesKey;
using std::chrono::milliseconds;

constexpr char kUninstallKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TessaronTools";
constexpr char kShellKey[] = "Software\\Tessaron Technology BV\\Vantrel";
const char* const kInstalledFiles[] = {"Vantrel.exe", "kitsplay.exe", "Vantrel.HLP", "Tipofday.txt",
                                       "Uninstall.exe"};

std::string KnownFolder(int id) {
    char path[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class InstallerTest : public rig::ShellGuiTest {
  protected:
    void SetUp() override {
        ShellGuiTest::SetUp();
        RegDeleteTreeA(HKEY_CURRENT_USER, kUninstallKey);
        for (const char* file : kInstalledFiles)
            DeleteFileA(Installed(file).c_str());
    }

    void TearDown() override {
        DeleteFileA(projectFile_.c_str());
        RemoveDirectoryA(projectFolder_.c_str());
        RemoveDirectoryA(installFolder_.c_str());
    }

    std::string Installed(const std::string& file) const { return installFolder_ + "\\" + file; }

    const std::string installFolder_ =
        KnownFolder(CSIDL_LOCAL_APPDATA) + "\\Programs\\Tessaron Tools";
    const std::string menuFolder_ = KnownFolder(CSIDL_PROGRAMS) + "\\Tessaron Tools";
    const std::string projectFolder_ = installFolder_ + "\\project";
    const std::string projectFile_ = projectFolder_ + "\\mine.tsp";
};

// The per-user installer, silent: it puts the programs in the user's own
// program folder with a Start-menu entry; the installed shell starts; the
// uninstaller takes away what was installed and nothing of the user's.
TEST_F(InstallerTest, InstallsStartsAndUninstallsLeavingTheUsersFiles) {
    const std::string installer =
        rig::TestProgramFolder() + "..\\package-test\\" + TESSARON_INSTALLER;
    ASSERT_TRUE(Exists(installer)) << installer;
    ASSERT_EQ(rig::RunAndWait("\"" + installer + "\" /S", "", milliseconds(60000)), 0);
    for (const char* file : kInstalledFiles)
        EXPECT_TRUE(Exists(Installed(file))) << file << " not installed";
    EXPECT_TRUE(Exists(menuFolder_ + "\\Vantrel.lnk"));
    EXPECT_EQ(rig::RegistryString(kUninstallKey, "InstallLocation"), installFolder_);

    {
        rig::ShellProcess shell;
        ASSERT_TRUE(shell.StartProgram(Installed("Vantrel.exe")));
        ASSERT_NE(shell.WaitForMainWindow(), nullptr) << "the installed shell shows no main window";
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

} // namespace
