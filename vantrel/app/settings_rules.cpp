/*
 * Moves the shell's settings between the ShellSettings record and its stores, reached through
 * SettingsStore. The user's choices are read from and saved to the shell's profile, while the
 * suite's folders are read from the registry and never written here. Tessaron.ini supplies the
 * rest, and only the user name and the design manager flag go back to it. Paths pass through
 * UsablePath on the way in; other texts are just cut to 259 characters.
 */
#include "app/settings_rules.h"

#include <cstdlib>

#include "app/settings_store.h"
#include "app/shell_settings.h"
#include "common/path_helpers.h"
#include "common/path_limits.h"
#include "common/profile_text.h"
#include "common/suite_programs.h"

namespace {

const char kShellSection[] = "ShellSetting";
const char kSuiteDirectories[] = "Software\\Tessaron Technology BV\\Directories";
const char kBoardEditorDirectories[] = "Software\\Tessaron Technology BV\\Plexor\\5.5\\directories";
const char kNetwork[] = "Network";
const char kDesignManager[] = "DesignManager Windows";
const char kCommon[] = "Common";

// The suite's values are read into buffers of this many bytes; what does
// not fit with its NUL is cut, and a cut path counts as missing.
constexpr size_t kValueBuffer = 260;
constexpr size_t kValueChars = kValueBuffer - 1;

// Changes field only when the value is present and UsablePath returns it unaltered; otherwise
// field keeps what it held. The stored folder ends in a backslash.
void ReadFolder(const SettingsStore& store, const char* key, const char* value,
                std::string& field) {
    const auto text = store.ReadRegistryText(key, value, kValueBuffer);
    if (text && UsablePath(*text) == *text) field = WithTrailingBackslash(*text);
}

std::string SuiteProfilePath(const SettingsStore& store) {
    return WithTrailingBackslash(store.WindowsFolder()) + "Tessaron.ini";
}

// One character more than is kept, so that a cut value shows.
std::string IniText(const SettingsStore& store, const std::string& file, const char* section,
                    const char* entry) {
    // Asks for 260 characters where 259 are kept: a result of 260 means that the value was too
    // long. Callers give paths to UsablePath at full length and cut other texts with substr.
    return store.ReadIniText(file, section, entry, kValueChars + 1);
}

} // namespace

void ReadUserSettings(ShellSettings& settings, const SettingsStore& store) {
    // The tips and the update check are on until the user turns them off, as a missing entry reads
    // as 1.
    settings.showTipsAtStartup = store.GetUserInt(kShellSection, "TipOfDay", 1) != 0;
    settings.autoUpdate = store.GetUserInt(kShellSection, "AutoUpdate", 1) != 0;
    settings.tipNumber = store.GetUserInt(kShellSection, "ToolTipNum", 0);
    settings.lastFile = UsablePath(store.GetUserString(kShellSection, "LastFile"));

    // Only this folder is cleared first, so a missing value leads to the default below. The other
    // three keep an earlier value when theirs is missing.
    settings.projectPath.clear();
    ReadFolder(store, kSuiteDirectories, "Project Path", settings.projectPath);
    ReadFolder(store, kSuiteDirectories, "Sheet Path", settings.sheetPath);
    ReadFolder(store, kBoardEditorDirectories, "PCBs Path", settings.pcbsPath);
    ReadFolder(store, kBoardEditorDirectories, "Library Path", settings.libraryPath);

    const std::string programFolder = DirectoryOf(store.ProgramPath());
    const std::string defaultProjects = programFolder + "project\\";
    // Defaults come after the registry and fill only what is still empty. sheetPath gets none and
    // may stay empty.
    if (settings.projectPath.empty()) settings.projectPath = defaultProjects;
    if (settings.pcbsPath.empty()) settings.pcbsPath = defaultProjects;
    if (settings.libraryPath.empty()) settings.libraryPath = programFolder + "pxlib\\";
}

bool ReadSuiteProfile(ShellSettings& settings, SettingsStore& store) {
    const std::string profile = SuiteProfilePath(store);
    if (!store.PathExists(profile)) return false;
    settings.userName = IniText(store, profile, kNetwork, "UserName").substr(0, kValueChars);
    settings.logFile = UsablePath(IniText(store, profile, kDesignManager, "DesignManagerLogFile"));
    const std::string active = IniText(store, profile, kDesignManager, "DesignManagerActive");
    // A missing entry reads as an empty text, for which atoi gives 0, so the flag is off.
    settings.designManagerActive = std::atoi(active.c_str()) != 0;
    settings.execPath =
        WithTrailingBackslash(UsablePath(IniText(store, profile, kCommon, "ExecPath")));
    // The editors' paths are built from execPath, which must therefore be set first.
    settings.schematicEditor = PathInFolder(settings.execPath, kSchematicEditor.fileName);
    settings.boardEditor = PathInFolder(settings.execPath, kBoardEditor.fileName);
    settings.libraryManager = PathInFolder(settings.execPath, kLibraryManager.fileName);
    const std::string support =
        IniText(store, profile, kCommon, "SupportAddress").substr(0, kValueChars);
    settings.supportAddress = support.empty() ? kDefaultSupportAddress : support;
    // May stay empty, unlike the support address; UpdatePageAddress turns an empty site into the
    // default page.
    settings.updateSite = IniText(store, profile, kCommon, "UpdateSite").substr(0, kValueChars);
    // Writes back what was just read, so both entries exist afterwards and the flag is in plain
    // form: a stored 7 becomes 1, a missing flag 0. The result can be ignored because the file was
    // found above.
    WriteSuiteProfile(settings, store);
    return true;
}

bool WriteSuiteProfile(const ShellSettings& settings, SettingsStore& store) {
    const std::string profile = SuiteProfilePath(store);
    // The file is never created here, only updated.
    if (!store.PathExists(profile)) return false;
    store.WriteIniText(profile, kNetwork, "UserName", ProfileText(settings.userName));
    store.WriteIniText(profile, kDesignManager, "DesignManagerActive",
                       settings.designManagerActive ? "1" : "0");
    return true;
}

void SaveUserSettings(const ShellSettings& settings, SettingsStore& store) {
    store.WriteUserInt(kShellSection, "TipOfDay", settings.showTipsAtStartup ? 1 : 0);
    store.WriteUserInt(kShellSection, "AutoUpdate", settings.autoUpdate ? 1 : 0);
    // Stored as it stands, so the next start reads the same number.
    store.WriteUserInt(kShellSection, "ToolTipNum", settings.tipNumber);
    store.WriteUserString(kShellSection, "LastFile", ProfileText(settings.lastFile));
}
