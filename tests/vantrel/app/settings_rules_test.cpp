// Loading and saving the settings record against a store of the test's own.

#include "app/settings_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "app/settings_store.h"
#include "app/shell_settings.h"

namespace {

// The fake's Windows folder plus the file name. PathExists accepts just this string, so the code
// under test has to build the same path, letter case included.
const char kIni[] = "C:\\windows\\Tessaron.ini";
const char kDirectories[] = "Software\\Tessaron Technology BV\\Directories";
// The board's own key. "PCBs Path" and "Library Path" are looked up here, while "Project Path" and
// "Sheet Path" come from kDirectories.
const char kBoardDirectories[] = "Software\\Tessaron Technology BV\\Plexor\\5.5\\directories";

// Keeps the user settings, registry and INI file in maps that a test fills beforehand and inspects
// afterwards. The read methods apply the size limits the caller passes, so the tests can tell what
// happens to values at the edge of a buffer.
class FakeStore : public SettingsStore {
  public:
    using Key = std::pair<std::string, std::string>;
    using IniKey = std::tuple<std::string, std::string, std::string>;

    std::map<Key, int32_t> userInts;
    std::map<Key, std::string> userStrings;
    std::map<Key, std::string> registry;
    // Values stored without a terminating NUL: the real store takes them
    // when they fill the buffer exactly.
    std::map<Key, std::string> registryWithoutNul;
    // Keyed by file, section and entry, compared exactly. Windows ignores letter case in INI
    // names, but here an entry asked for in another case counts as missing.
    std::map<IniKey, std::string> ini;
    // Affects PathExists alone. Reads and writes still work when it is false, so a write attempted
    // without the file would show up in ini and iniWrites.
    bool iniExists = true;
    // The default folders are derived from this path: the program name is dropped, then "project\"
    // or "pxlib\" is added, as in "C:\Suite\pxlib\".
    std::string programPath = "C:\\Suite\\Vantrel.exe";
    // Counts each WriteIniText call, including one that stores the value already there, which the
    // map alone could not show.
    int iniWrites = 0;

    int32_t GetUserInt(const std::string& section, const std::string& entry,
                       int32_t defaultValue) const override {
        auto found = userInts.find({section, entry});
        return found == userInts.end() ? defaultValue : found->second;
    }
    // A missing entry and one stored as empty text look the same to the caller.
    std::string GetUserString(const std::string& section, const std::string& entry) const override {
        auto found = userStrings.find({section, entry});
        return found == userStrings.end() ? std::string() : found->second;
    }
    void WriteUserInt(const std::string& section, const std::string& entry,
                      int32_t value) override {
        userInts[{section, entry}] = value;
    }
    void WriteUserString(const std::string& section, const std::string& entry,
                         const std::string& value) override {
        userStrings[{section, entry}] = value;
    }
    std::optional<std::string> ReadRegistryText(const std::string& key, const std::string& value,
                                                size_t maxBytes) const override {
        // Looked up first, so a key present in both maps gives this value. With no NUL to count, a
        // value of exactly maxBytes characters still fits.
        if (auto bare = registryWithoutNul.find({key, value}); bare != registryWithoutNul.end())
            return bare->second.size() > maxBytes ? std::nullopt : std::optional(bare->second);
        auto found = registry.find({key, value});
        // The added 1 is the terminating NUL: with maxBytes 260, a value of 259 characters fits
        // and one of 260 does not. A value that does not fit gives nothing at all, rather than a
        // shortened text.
        if (found == registry.end() || found->second.size() + 1 > maxBytes) return std::nullopt;
        return found->second;
    }
    std::string ProgramPath() const override { return programPath; }
    std::string WindowsFolder() const override { return "C:\\windows"; }
    bool PathExists(const std::string& path) const override { return iniExists && path == kIni; }
    std::string ReadIniText(const std::string& file, const std::string& section,
                            const std::string& entry, size_t maxChars) const override {
        auto found = ini.find({file, section, entry});
        // The text is cut without any sign to the caller. Code that must tell a value of 259
        // characters from a longer one therefore has to ask for at least 260.
        return found == ini.end() ? std::string() : found->second.substr(0, maxChars);
    }
    void WriteIniText(const std::string& file, const std::string& section, const std::string& entry,
                      const std::string& value) override {
        ++iniWrites;
        ini[{file, section, entry}] = value;
    }

    // Looks up an entry of kIni for the checks. The marker keeps an absent entry apart from one
    // stored as empty text.
    std::string Ini(const std::string& section, const std::string& entry) const {
        auto found = ini.find({kIni, section, entry});
        return found == ini.end() ? "<missing>" : found->second;
    }
};

TEST(ReadUserSettingsTest, MissingEntriesGiveTheDefaultsAndFoldersBesideTheProgram) {
    FakeStore store;
    ShellSettings settings;
    // The sheet folder has no default, so a missing entry must leave the earlier value alone.
    settings.sheetPath = "kept";
    ReadUserSettings(settings, store);
    EXPECT_TRUE(settings.showTipsAtStartup);
    EXPECT_TRUE(settings.autoUpdate);
    EXPECT_EQ(settings.tipNumber, 0);
    EXPECT_EQ(settings.lastFile, "");
    EXPECT_EQ(settings.projectPath, "C:\\Suite\\project\\");
    EXPECT_EQ(settings.pcbsPath, "C:\\Suite\\project\\");
    EXPECT_EQ(settings.libraryPath, "C:\\Suite\\pxlib\\");
    EXPECT_EQ(settings.sheetPath, "kept");
}

TEST(ReadUserSettingsTest, StoredEntriesAreTaken) {
    FakeStore store;
    // These values differ from the defaults of true, true and 0, so the checks pass only if the
    // entries were really read.
    store.userInts[{"ShellSetting", "TipOfDay"}] = 0;
    store.userInts[{"ShellSetting", "AutoUpdate"}] = 0;
    store.userInts[{"ShellSetting", "ToolTipNum"}] = 7;
    store.userStrings[{"ShellSetting", "LastFile"}] = "C:\\p\\a.tsp";
    ShellSettings settings;
    ReadUserSettings(settings, store);
    EXPECT_FALSE(settings.showTipsAtStartup);
    EXPECT_FALSE(settings.autoUpdate);
    EXPECT_EQ(settings.tipNumber, 7);
    EXPECT_EQ(settings.lastFile, "C:\\p\\a.tsp");
}

// Two folders are stored with their backslash and two without. Both forms must end in exactly one,
// since file names can then be appended directly.
TEST(ReadUserSettingsTest, RegistryFoldersGetOneTrailingBackslash) {
    FakeStore store;
    store.registry[{kDirectories, "Project Path"}] = "C:\\Designs";
    store.registry[{kDirectories, "Sheet Path"}] = "C:\\Sheets\\";
    store.registry[{kBoardDirectories, "PCBs Path"}] = "D:\\Boards";
    store.registry[{kBoardDirectories, "Library Path"}] = "D:\\Libs\\";
    ShellSettings settings;
    ReadUserSettings(settings, store);
    EXPECT_EQ(settings.projectPath, "C:\\Designs\\");
    EXPECT_EQ(settings.sheetPath, "C:\\Sheets\\");
    EXPECT_EQ(settings.pcbsPath, "D:\\Boards\\");
    EXPECT_EQ(settings.libraryPath, "D:\\Libs\\");
}

TEST(ReadUserSettingsTest, AValueThatDoesNotFitTheBufferFallsBackToTheDefault) {
    FakeStore store;
    // "C:\" and 256 letters make 259 characters, or 260 bytes with the NUL, which still fits. One
    // letter more needs 261 bytes, and the value is dropped.
    store.registry[{kDirectories, "Project Path"}] = "C:\\" + std::string(256, 'p');
    store.registry[{kBoardDirectories, "PCBs Path"}] = "C:\\" + std::string(257, 'b');
    ShellSettings settings;
    ReadUserSettings(settings, store);
    // The backslash is added after the size limit was applied, so the resulting folder is 260
    // characters long.
    EXPECT_EQ(settings.projectPath, "C:\\" + std::string(256, 'p') + "\\");
    EXPECT_EQ(settings.pcbsPath, "C:\\Suite\\project\\");
}

TEST(ReadUserSettingsTest, AProgramProjectFolderIsTheDefaultOfTheBoardFolderToo) {
    FakeStore store;
    store.registry[{kDirectories, "Project Path"}] = "C:\\Designs";
    ShellSettings settings;
    ReadUserSettings(settings, store);
    EXPECT_EQ(settings.projectPath, "C:\\Designs\\");
    // The board folder does not follow the stored project folder: without an entry of its own it
    // gets the folder beside the program.
    EXPECT_EQ(settings.pcbsPath, "C:\\Suite\\project\\");
}

// One stored ExecPath and what must come of it. The expected execPath also serves as the prefix
// for the board editor and library manager paths.
struct ExecPathCase {
    const char* stored; // nullptr: entry missing
    const char* schematicEditor;
    const char* execPath;
};

class ExecPathTest : public testing::TestWithParam<ExecPathCase> {};

TEST_P(ExecPathTest, ProgramPathsFollowTheSuiteFolder) {
    FakeStore store;
    if (GetParam().stored) store.ini[{kIni, "Common", "ExecPath"}] = GetParam().stored;
    ShellSettings settings;
    ASSERT_TRUE(ReadSuiteProfile(settings, store));
    EXPECT_EQ(settings.execPath, GetParam().execPath);
    EXPECT_EQ(settings.schematicEditor, GetParam().schematicEditor);
    EXPECT_EQ(settings.boardEditor, std::string(GetParam().execPath) + "pxwin.exe");
    EXPECT_EQ(settings.libraryManager, std::string(GetParam().execPath) + "QlShelf.exe");
}

// Both spellings of the folder give "C:\Suite\". A missing entry gives an empty folder and bare
// program names, with no backslash put in front.
INSTANTIATE_TEST_SUITE_P(
    Forms, ExecPathTest,
    testing::Values(ExecPathCase{"C:\\Suite", "C:\\Suite\\Qlwin32.exe", "C:\\Suite\\"},
                    ExecPathCase{"C:\\Suite\\", "C:\\Suite\\Qlwin32.exe", "C:\\Suite\\"},
                    ExecPathCase{nullptr, "Qlwin32.exe", ""}));

// Reading the profile also writes to it: the user name and the switch go back into the file. A
// name of 300 characters is cut to 259 on reading, and the stored entry is shortened with it.
TEST(ReadSuiteProfileTest, ReadsTheEntriesAndWritesBackWhatTheShellOwns) {
    FakeStore store;
    store.ini[{kIni, "Network", "UserName"}] = std::string(300, 'u');
    store.ini[{kIni, "DesignManager Windows", "DesignManagerLogFile"}] = "C:\\dm.log";
    store.ini[{kIni, "Common", "UpdateSite"}] = "https://mirror.example.org";
    ShellSettings settings;
    ASSERT_TRUE(ReadSuiteProfile(settings, store));
    EXPECT_EQ(settings.userName, std::string(259, 'u'));
    EXPECT_EQ(settings.logFile, "C:\\dm.log");
    EXPECT_EQ(settings.updateSite, "https://mirror.example.org");
    // A missing switch means off, and the file gets the entry.
    EXPECT_FALSE(settings.designManagerActive);
    EXPECT_EQ(store.Ini("DesignManager Windows", "DesignManagerActive"), "0");
    EXPECT_EQ(store.Ini("Network", "UserName"), std::string(259, 'u'));
}

TEST(ReadSuiteProfileTest, SupportAddressComesFromTheCommonSectionOrTheDefault) {
    // The null case leaves the entry out and the other stores it empty. Both must give the default
    // address.
    for (const char* stored : {static_cast<const char*>(nullptr), ""}) {
        FakeStore store;
        if (stored) store.ini[{kIni, "Common", "SupportAddress"}] = stored;
        ShellSettings settings;
        ASSERT_TRUE(ReadSuiteProfile(settings, store));
        EXPECT_EQ(settings.supportAddress, "support@example.com");
        // Unlike the switch, the default address must not be put into the file: an absent entry
        // stays absent and an empty one stays empty.
        EXPECT_EQ(store.Ini("Common", "SupportAddress"), stored ? stored : "<missing>")
            << "never written";
    }
    FakeStore store;
    store.ini[{kIni, "Common", "SupportAddress"}] = "help@tessaron.example";
    ShellSettings settings;
    ASSERT_TRUE(ReadSuiteProfile(settings, store));
    EXPECT_EQ(settings.supportAddress, "help@tessaron.example");
}

// Counterpart of the missing switch: the write-back must store the value just read, not the 0 used
// when there is no entry.
TEST(ReadSuiteProfileTest, AStoredSwitchOnStaysOn) {
    FakeStore store;
    store.ini[{kIni, "DesignManager Windows", "DesignManagerActive"}] = "1";
    ShellSettings settings;
    ASSERT_TRUE(ReadSuiteProfile(settings, store));
    EXPECT_TRUE(settings.designManagerActive);
    EXPECT_EQ(store.Ini("DesignManager Windows", "DesignManagerActive"), "1");
}

TEST(ReadSuiteProfileTest, AMissingFileChangesAndWritesNothing) {
    FakeStore store;
    store.iniExists = false;
    ShellSettings settings;
    settings.userName = "before";
    EXPECT_FALSE(ReadSuiteProfile(settings, store));
    EXPECT_EQ(settings.userName, "before");
    // Still the value the settings were constructed with. An existing file without the entry would
    // have turned the switch off, so the check for the file has to come before any assignment.
    EXPECT_TRUE(settings.designManagerActive);
    EXPECT_EQ(store.iniWrites, 0);
}

TEST(WriteSuiteProfileTest, WritesTheUserNameAndTheSwitchOnlyWhileTheFileExists) {
    FakeStore store;
    ShellSettings settings;
    settings.userName = "Ada";
    settings.designManagerActive = true;
    EXPECT_TRUE(WriteSuiteProfile(settings, store));
    EXPECT_EQ(store.Ini("Network", "UserName"), "Ada");
    EXPECT_EQ(store.Ini("DesignManager Windows", "DesignManagerActive"), "1");

    store.iniExists = false;
    settings.userName = "Bob";
    EXPECT_FALSE(WriteSuiteProfile(settings, store));
    EXPECT_EQ(store.Ini("Network", "UserName"), "Ada");
    // Both writes come from the first call, one for the name and one for the switch. The refused
    // call added none.
    EXPECT_EQ(store.iniWrites, 2);
}

// A folder of n characters: "C:\" and n - 3 letters.
std::string FolderOf(size_t n) {
    // n must be at least 3, as the subtraction is unsigned and would wrap around to a huge count.
    // FolderOf(259) holds 256 letters.
    return "C:\\" + std::string(n - 3, 'f');
}

// A folder length, whether the stored value ends in a NUL, and whether the reader should accept
// it.
struct CutFolderCase {
    size_t length;
    bool withNul;
    bool kept; // false: treated as missing
};

class CutFolderTest : public testing::TestWithParam<CutFolderCase> {};

// All four folders get the same length in one run because their fallbacks differ: the sheet folder
// keeps its earlier value, while the others return to the folders beside the program.
TEST_P(CutFolderTest, AFolderThatFillsTheBufferWithoutItsNulCountsAsMissing) {
    const auto& c = GetParam();
    FakeStore store;
    // A reference, so that the assignments below fill the store's own map and not a copy.
    auto& values = c.withNul ? store.registry : store.registryWithoutNul;
    values[{kDirectories, "Project Path"}] = FolderOf(c.length);
    values[{kDirectories, "Sheet Path"}] = FolderOf(c.length);
    values[{kBoardDirectories, "PCBs Path"}] = FolderOf(c.length);
    values[{kBoardDirectories, "Library Path"}] = FolderOf(c.length);
    ShellSettings settings;
    settings.sheetPath = "before";
    ReadUserSettings(settings, store);
    const std::string kept = FolderOf(c.length) + "\\";
    EXPECT_EQ(settings.projectPath, c.kept ? kept : "C:\\Suite\\project\\");
    EXPECT_EQ(settings.sheetPath, c.kept ? kept : "before");
    EXPECT_EQ(settings.pcbsPath, c.kept ? kept : "C:\\Suite\\project\\");
    EXPECT_EQ(settings.libraryPath, c.kept ? kept : "C:\\Suite\\pxlib\\");
}

// The limit is 259 characters with or without the NUL. The store refuses 260 characters with a
// NUL, but it hands over 260 without one, because its limit must already admit 259 characters plus
// NUL. The reader itself has to turn that value down.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CutFolderTest,
    testing::Values(CutFolderCase{257, true, true}, CutFolderCase{258, true, true},
                    CutFolderCase{259, true, true}, CutFolderCase{260, true, false},
                    CutFolderCase{257, false, true}, CutFolderCase{259, false, true},
                    CutFolderCase{260, false, false}, CutFolderCase{261, false, false}));

// A path of 259 characters is kept and one of 260 is dropped whole, not shortened to a path that
// would name another file. A CR or LF anywhere in the text has the same effect.
TEST(ReadUserSettingsTest, ALastProjectNoPathCanHoldIsNone) {
    struct Case {
        std::string stored;
        std::string lastFile;
    } cases[] = {{"C:\\" + std::string(256, 'l'), "C:\\" + std::string(256, 'l')},
                 {"C:\\" + std::string(257, 'l'), ""},
                 {"C:\\a\rb.tsp", ""},
                 {"C:\\a\nb.tsp", ""}};
    for (const auto& c : cases) {
        FakeStore store;
        store.userStrings[{"ShellSetting", "LastFile"}] = c.stored;
        ShellSettings settings;
        ReadUserSettings(settings, store);
        EXPECT_EQ(settings.lastFile, c.lastFile) << c.stored.size();
    }
}

// The INI entry to fill, the length of its path, and whether that path should survive.
struct CutIniCase {
    const char* entry;
    size_t length;
    bool kept;
};

class CutIniPathTest : public testing::TestWithParam<CutIniCase> {};

TEST_P(CutIniPathTest, APathEntryLongerThanItsBufferCountsAsMissing) {
    const auto& c = GetParam();
    // The two entries live in different sections and end up in different settings, so this flag
    // picks both the section to fill and the checks to run.
    const bool log = std::string(c.entry) == "DesignManagerLogFile";
    const std::string value = FolderOf(c.length);
    FakeStore store;
    store.ini[{kIni, log ? "DesignManager Windows" : "Common", c.entry}] = value;
    ShellSettings settings;
    ASSERT_TRUE(ReadSuiteProfile(settings, store));
    if (log) {
        EXPECT_EQ(settings.logFile, c.kept ? value : "");
        // The log file counts as present exactly when its path was kept, so an overlong entry must
        // not leave a cut path behind that looks usable.
        EXPECT_EQ(settings.HasLogFile(), c.kept);
        return;
    }
    EXPECT_EQ(settings.execPath, c.kept ? value + "\\" : "");
    // A program path that would not fit is never built.
    const std::string editor = value + "\\Qlwin32.exe";
    // Three outcomes: a dropped folder leaves the bare program name, a path of up to 259
    // characters is built in full, and a longer one gives empty text. "\Qlwin32.exe" adds 12
    // characters, so a folder of 247 just fits with 259 and one of 248 does not with 260.
    EXPECT_EQ(settings.schematicEditor,
              !c.kept ? "Qlwin32.exe" : (editor.size() <= 259 ? editor : ""));
}

// Lengths 259 and 260 lie on either side of the limit for the entry itself, and 247 and 248 on
// either side of the limit for the editor path built from it.
INSTANTIATE_TEST_SUITE_P(Lengths, CutIniPathTest,
                         testing::Values(CutIniCase{"DesignManagerLogFile", 258, true},
                                         CutIniCase{"DesignManagerLogFile", 259, true},
                                         CutIniCase{"DesignManagerLogFile", 260, false},
                                         CutIniCase{"DesignManagerLogFile", 263, false},
                                         CutIniCase{"ExecPath", 200, true},
                                         CutIniCase{"ExecPath", 247, true},
                                         CutIniCase{"ExecPath", 248, true},
                                         CutIniCase{"ExecPath", 259, true},
                                         CutIniCase{"ExecPath", 260, false}));

// An INI file is read line by line, so a break inside the user name would start a new line of the
// file. Written as it stands, the first name would add a Common section with its own ExecPath. The
// breaks are removed, not replaced by blanks: "a\r\nb\r\n" becomes "ab".
TEST(WriteSuiteProfileTest, LineBreaksNeverReachTheProfile) {
    struct Case {
        std::string engineer;
        std::string written;
    } cases[] = {{"Mallory\r[Common]\rExecPath=C:\\Evil\\", "Mallory[Common]ExecPath=C:\\Evil\\"},
                 {"a\nb", "ab"},
                 {"a\r\nb\r\n", "ab"},
                 {"\r\n", ""},
                 {"Ada Lovelace", "Ada Lovelace"}};
    for (const auto& c : cases) {
        FakeStore store;
        // Stored beforehand so that the checks below can show the entry keeps its value and gains
        // no neighbours.
        store.ini[{kIni, "Common", "ExecPath"}] = "C:\\Suite\\";
        ShellSettings settings;
        settings.userName = c.engineer;
        ASSERT_TRUE(WriteSuiteProfile(settings, store));
        EXPECT_EQ(store.Ini("Network", "UserName"), c.written);
        EXPECT_EQ(settings.userName, c.engineer) << "the project keeps its text";
        EXPECT_EQ(store.ini.size(), 3u) << "no entry but the two written and ExecPath";
        EXPECT_EQ(store.Ini("Common", "ExecPath"), "C:\\Suite\\");
    }
}

TEST(SaveUserSettingsTest, WritesTheFourShellSettings) {
    FakeStore store;
    ShellSettings settings;
    // The two switches get different values, so storing each under the other's entry would be
    // noticed.
    settings.showTipsAtStartup = false;
    settings.autoUpdate = true;
    settings.tipNumber = 4;
    settings.lastFile = "C:\\p\\b.tsp";
    SaveUserSettings(settings, store);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ((store.userInts[{"ShellSetting", "TipOfDay"}]), 0);
    EXPECT_EQ((store.userInts[{"ShellSetting", "AutoUpdate"}]), 1);
    EXPECT_EQ((store.userInts[{"ShellSetting", "ToolTipNum"}]), 4);
    EXPECT_EQ((store.userStrings[{"ShellSetting", "LastFile"}]), "C:\\p\\b.tsp");
}

} // namespace
