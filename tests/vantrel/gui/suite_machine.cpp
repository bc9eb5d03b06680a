#include "suite_machine.h"

#include "common/suite_programs.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace rig {

namespace {

std::string SuiteFile(const std::string& name) {
    return std::string(kSuiteFolder) + "\\" + name;
}

// Walks the branch depth first, the values of a key before its subkeys, with `prefix` carrying the
// path from the starting key. A REG_DWORD (type 4) named "Count" in subkey "View" becomes the
// entry "View\Count", holding "4:" and the four raw bytes.
void CollectBranch(HKEY key, const std::string& prefix, std::map<std::string, std::string>& out) {
    // Values of any length: a long one must neither be cut nor end the walk.
    DWORD longestData = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     &longestData, nullptr, nullptr);
    std::vector<BYTE> data(longestData + 1);
    for (DWORD index = 0;; ++index) {
        char name[256];
        // Both sizes are overwritten by each call with the lengths found, so they must be reset to
        // the full capacity on every pass.
        DWORD nameSize = sizeof name;
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = 0;
        if (RegEnumValueA(key, index, name, &nameSize, nullptr, &type, data.data(), &dataSize) !=
            ERROR_SUCCESS)
            break;
        // The byte count is passed explicitly because the data may contain null bytes; a stored
        // string keeps its terminator here.
        out[prefix + name] = std::to_string(type) + ":" +
                             std::string(reinterpret_cast<const char*>(data.data()), dataSize);
    }
    for (DWORD index = 0;; ++index) {
        char name[256];
        DWORD nameSize = sizeof name;
        if (RegEnumKeyExA(key, index, name, &nameSize, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        HKEY subkey = nullptr;
        if (RegOpenKeyExA(key, name, 0, KEY_READ, &subkey) != ERROR_SUCCESS) continue;
        // An entry for the subkey itself makes an empty subkey visible in a comparison; the
        // trailing backslash marks it as a key.
        out[prefix + name + "\\"] = "key";
        CollectBranch(subkey, prefix + name + "\\", out);
        RegCloseKey(subkey);
    }
}

// Creates the key, with any missing parents, or opens the existing one. `size` counts bytes.
void SetRegistryValue(const std::string& key, const std::string& name, DWORD type, const void* data,
                      DWORD size) {
    HKEY handle = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExA(handle, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(handle);
}

} // namespace

// Binary mode keeps "\r\n" from becoming "\r\r\n". The folder must already exist.
void WriteFileBytes(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// An empty file gives an empty string, not nullopt.
std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string WindowsFolder() {
    char folder[MAX_PATH] = {};
    GetWindowsDirectoryA(folder, MAX_PATH);
    return folder;
}

std::string SuiteProfilePath() {
    std::string folder = WindowsFolder();
    // Only a Windows folder that is a drive root already ends in a backslash.
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder + "Tessaron.ini";
}

void WriteSuiteProfile(const std::string& content) {
    WriteFileBytes(SuiteProfilePath(), content);
}

void RemoveSuiteProfile() {
    DeleteFileA(SuiteProfilePath().c_str());
}

std::optional<std::string> ReadSuiteProfile() {
    return ReadFileBytes(SuiteProfilePath());
}

// A missing section also gives nullopt. The buffer holds 4095 characters; a longer value is cut
// there.
std::optional<std::string> SuiteProfileValue(const std::string& section, const std::string& entry) {
    // A default that no real value has tells a missing entry from an empty one.
    const char missing[] = "\x01missing";
    char value[4096] = {};
    GetPrivateProfileStringA(section.c_str(), entry.c_str(), missing, value, sizeof value,
                             SuiteProfilePath().c_str());
    if (std::string(value) == missing) return std::nullopt;
    return std::string(value);
}

std::string TypicalSuiteProfile(const std::optional<std::string>& execPath) {
    std::string profile = "[Network]\r\nUserName=Rig Tester\r\n"
                          "[DesignManager Windows]\r\nDesignManagerLogFile=" +
                          SuiteFile("dmlog.txt") + "\r\nDesignManagerActive=0\r\n";
    // [Common] comes last so that a caller can append further entries to it, which works only when
    // `execPath` is given.
    if (execPath) profile += "[Common]\r\nExecPath=" + *execPath + "\r\n";
    return profile;
}

// This also removes the directory keys of the suite, which lie below the same key.
void ClearMakerKey() {
    RegDeleteTreeA(HKEY_CURRENT_USER, kMakerKey);
}

void SetRegistryString(const std::string& key, const std::string& name, const std::string& value) {
    // The size includes the terminator: "abc" is stored as 4 bytes.
    SetRegistryValue(key, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

void SetRegistryNumber(const std::string& key, const std::string& name, DWORD value) {
    SetRegistryValue(key, name, REG_DWORD, &value, sizeof value);
}

// A value of another type, or one that does not fit the buffer, gives nullopt as a missing one
// does.
std::optional<std::string> RegistryString(const std::string& key, const std::string& name) {
    char value[4096];
    DWORD size = sizeof value;
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::string(value);
}

std::optional<DWORD> RegistryNumber(const std::string& key, const std::string& name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr,
                     &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

std::map<std::string, std::string> RegistryBranch(const std::string& key) {
    std::map<std::string, std::string> values;
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return values;
    CollectBranch(handle, "", values);
    RegCloseKey(handle);
    return values;
}

void InstallSuite() {
    const std::string folder = kSuiteFolder;
    // CreateDirectoryA makes one level at a time, so the parent C:\TessaronRig comes first.
    CreateDirectoryA(folder.substr(0, folder.find_last_of('\\')).c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(SuiteFile("*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // Subfolders stay; the test also skips the "." and ".." entries.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA(SuiteFile(found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    const std::string standIns = StandInFolder();
    for (const char* fileName :
         {kSchematicEditor.fileName, kBoardEditor.fileName, kLibraryManager.fileName,
          kLibraryCompiler.fileName, kLibraryLister.fileName, kLibraryListerBatch})
        CopyFileA((standIns + fileName).c_str(), SuiteFile(fileName).c_str(), FALSE);
}

// The order matters: clearing the registry after the directory keys are set would delete them, and
// InstallSuite would delete a tip file written before it.
void PrepareMachine(const std::string& tips) {
    ClearMakerKey();
    InstallSuite();
    WriteTipFile(tips);
    WriteSuiteProfile(TypicalSuiteProfile(kSuiteFolder));
    SetRegistryString(kSuiteDirectoriesKey, "Project Path", "C:\\TessaronRig\\Projects");
    SetRegistryString(kSuiteDirectoriesKey, "Sheet Path", "C:\\TessaronRig\\Sheets");
    SetRegistryString(kBoardDirectoriesKey, "PCBs Path", "C:\\TessaronRig\\Boards");
    SetRegistryString(kBoardDirectoriesKey, "Library Path", "C:\\TessaronRig\\Libraries");
}

void WriteTipFile(const std::string& content) {
    WriteFileBytes(SuiteFile("Tipofday.txt"), content);
}

void RemoveTipFile() {
    DeleteFileA(SuiteFile("Tipofday.txt").c_str());
}

std::vector<std::string> StandInRecord(const std::string& programFileName) {
    // The record lies beside the program with its extension replaced, so "a.exe" is read from
    // "a.log".
    const auto bytes =
        ReadFileBytes(SuiteFile(programFileName.substr(0, programFileName.rfind('.')) + ".log"));
    std::vector<std::string> lines;
    if (!bytes) return lines;
    std::istringstream in(*bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string TestProgramFolder() {
    char module[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    const std::string path = module;
    // Keeps the last backslash: "C:\t\gui.exe" gives "C:\t\".
    return path.substr(0, path.find_last_of('\\') + 1);
}

std::string StandInFolder() {
    return TestProgramFolder() + "..\\standins\\";
}

} // namespace rig
