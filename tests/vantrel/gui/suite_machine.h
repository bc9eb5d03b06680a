#pragma once
// The user's machine as the shell finds it: Tessaron.ini in the Windows
// folder, the per-user registry keys of the shell and the suite, and the
// suite's program folder with the stand-in programs and the tip file. Every
// call works on the Wine prefix the tests run in.

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rig {

// Registry keys below HKEY_CURRENT_USER.
inline constexpr char kMakerKey[] = "Software\\Tessaron Technology BV";
inline constexpr char kShellSettingKey[] =
    "Software\\Tessaron Technology BV\\Vantrel\\ShellSetting";
inline constexpr char kRecentFilesKey[] =
    "Software\\Tessaron Technology BV\\Vantrel\\Recent File List";
inline constexpr char kSuiteDirectoriesKey[] = "Software\\Tessaron Technology BV\\Directories";
inline constexpr char kBoardDirectoriesKey[] =
    "Software\\Tessaron Technology BV\\Plexor\\5.5\\directories";

// The folder the tests install the suite into, without a trailing backslash.
inline constexpr char kSuiteFolder[] = "C:\\TessaronRig\\Suite";

// Replaces a file with exactly these bytes / its bytes, nullopt when missing.
void WriteFileBytes(const std::string& path, const std::string& content);
std::optional<std::string> ReadFileBytes(const std::string& path);

std::string WindowsFolder();
// WindowsFolder()\Tessaron.ini.
std::string SuiteProfilePath();
// Replaces Tessaron.ini with exactly these bytes.
void WriteSuiteProfile(const std::string& content);
void RemoveSuiteProfile();
// Its bytes; nullopt when it does not exist.
std::optional<std::string> ReadSuiteProfile();
// One entry through the system's profile reader; nullopt when missing.
std::optional<std::string> SuiteProfileValue(const std::string& section, const std::string& entry);
// A profile as an installed suite has it, with "ExecPath" = execPath, or
// without that entry; its log file is dmlog.txt in the suite folder and the
// Design Manager is off.
std::string TypicalSuiteProfile(const std::optional<std::string>& execPath);

// Deletes everything below kMakerKey.
void ClearMakerKey();
void SetRegistryString(const std::string& key, const std::string& name, const std::string& value);
void SetRegistryNumber(const std::string& key, const std::string& name, DWORD value);
std::optional<std::string> RegistryString(const std::string& key, const std::string& name);
std::optional<DWORD> RegistryNumber(const std::string& key, const std::string& name);
// Every value below `key`, named "subkey\\value" and shown with its type,
// for comparing a whole branch before and after.
std::map<std::string, std::string> RegistryBranch(const std::string& key);

// Empties the suite folder and copies the stand-in programs into it: the
// editors, the library manager, the library compiler and the lister with
// its batch file.
void InstallSuite();
// Replaces the suite folder's tip file with exactly these bytes.
void WriteTipFile(const std::string& content);
void RemoveTipFile();
// The machine every GUI test starts from: the suite installed with these
// tips, a Tessaron.ini that points at it, the suite's directory keys
// (C:\TessaronRig\Projects, Sheets, Boards, Libraries) and no settings of
// the shell.
void PrepareMachine(const std::string& tips);
// Lines that a stand-in program recorded, one per start; empty when it never ran.
std::vector<std::string> StandInRecord(const std::string& programFileName);

// Folder of the running test program, with a trailing backslash.
std::string TestProgramFolder();
// Folder of the built stand-in programs, with a trailing backslash.
std::string StandInFolder();

} // namespace rig
