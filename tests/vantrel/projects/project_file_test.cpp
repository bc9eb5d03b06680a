/*
 * Checks saving and loading of projects with real files in a temporary folder, while the calls to
 * the main window are recorded as strings. A test fills the settings, puts an older file in place
 * where it needs one, calls WriteProject or ReadProject, and then compares the bytes on disk, the
 * fields and the recorded calls. A failed save must keep the old file and the version number; a
 * failed read must report the path.
 */
#include "projects/project_file.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "projects/project_data.h"

namespace {

// Records the calls to the main window in order.
class RecordingHooks : public ProjectFileHooks {
  public:
    // Each hook leaves one entry with its argument behind the word, so comparing the whole list
    // checks the order, the texts and that nothing else was called.
    void ShowMessage(const std::string& text) override { calls.push_back("message " + text); }
    void UpdateTitle() override { calls.push_back("title"); }
    void AddToRecentFiles(const std::string& path) override { calls.push_back("recent " + path); }
    void LoadPageFromProject() override { calls.push_back("page"); }
    void WriteSuiteProfile() override { calls.push_back("profile"); }
    std::vector<std::string> calls;
};

// A fresh folder of the test's own, removed with everything in it.
class ProjectFileTest : public testing::Test {
  protected:
    void SetUp() override {
        char base[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        // The process id keeps test runs at the same time apart. The backslash at the end lets
        // file names be appended directly.
        folder = std::string(base) + "projfile" + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    void TearDown() override {
        // A folder can be removed only when it is empty, so its files go first.
        for (const auto& name : FilesInFolder())
            DeleteFileA((folder + name).c_str());
        RemoveDirectoryA(folder.c_str());
    }

    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            // Leaves out "." and ".." as well, which the search reports as directories.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                names.push_back(found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
        return names;
    }

    static std::string Contents(const std::string& path) {
        // Binary mode keeps CR LF as it is on disk; text mode would hide a wrong line end.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void Store(const std::string& path, const std::string& bytes) {
        // The unnamed stream is closed at the end of this statement, so the file is complete and
        // no longer open when the tested code gets to it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    void TitledProject(const std::string& version) {
        settings.projectFile = folder + "amp.tsp";
        settings.userName = "Eng";
        settings.version = version;
        settings.lastModified = "09-Sep-2009";
    }

    std::string folder;
    ProjectData settings;
    RecordingHooks hooks;
};

// What TitledProject("1.09") must give on disk: the designs and the description stay empty, and no
// line end follows the last line.
const std::string kSavedText = "\"Quillon Design\",\"\"\r\n\"Plexor Design\",\"\"\r\n"
                               "\"Engineer\",\"Eng\"\r\n\"Description\",\"\"\r\n"
                               "\"Version\",\"1.09\"\r\n\"Last Modified\",\"09-Sep-2009\"";

// Writes the first half and then fails, as a full disk would.
bool FailHalfway(HANDLE file, const std::string& bytes) {
    DWORD wrote = 0;
    // Half of the bytes reach the file before the failure is reported, so a save that wrote
    // straight over the project would be caught by its damaged contents.
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size() / 2), &wrote, nullptr);
    return false;
}

TEST_F(ProjectFileTest, SaveWritesTheTextThenTitleAndRecentFiles) {
    TitledProject("1.09");
    ASSERT_TRUE(WriteProject(settings, hooks));
    EXPECT_EQ(Contents(settings.projectFile), kSavedText);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"title", "recent " + folder + "amp.tsp"}));
    EXPECT_EQ(settings.version, "1.09");
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"amp.tsp"});
}

TEST_F(ProjectFileTest, AutoUpdateIncreasesOnlyTheRecordsNumber) {
    struct Case {
        std::string before, inFile, after;
    };
    for (const auto& c : {Case{"1.09", "1.09", "1.10"}, Case{"9.99", "9.99", "10.00"}}) {
        TitledProject(c.before);
        settings.autoUpdate = true;
        hooks.calls.clear();
        ASSERT_TRUE(WriteProject(settings, hooks));
        EXPECT_NE(Contents(settings.projectFile).find("\"Version\",\"" + c.inFile + "\"\r\n"),
                  std::string::npos);
        EXPECT_EQ(settings.version, c.after);
        EXPECT_EQ(hooks.calls.back(), "page");
    }
}

TEST_F(ProjectFileTest, SaveIntoMissingFolderFailsWithoutChange) {
    TitledProject("1.09");
    // Set so that a number increased despite the failure would show as 1.10.
    settings.autoUpdate = true;
    settings.projectFile = folder + "missing\\amp.tsp";
    EXPECT_FALSE(WriteProject(settings, hooks));
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"message Failed to save file " + folder +
                                                    "missing\\amp.tsp"});
    EXPECT_EQ(settings.version, "1.09");
}

TEST_F(ProjectFileTest, SaveOfAFileHeldOpenElsewhereIsRefused) {
    TitledProject("1.09");
    Store(settings.projectFile, "old");
    // Sharing for reading alone bars others from writing, deleting or replacing the file while
    // this handle is open. It must be closed before TearDown, which could not delete the file
    // otherwise.
    HANDLE held = CreateFileA(settings.projectFile.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(WriteProject(settings, hooks));
    CloseHandle(held);
    EXPECT_EQ(hooks.calls,
              std::vector<std::string>{"message Failed to save file " + settings.projectFile});
    EXPECT_EQ(Contents(settings.projectFile), "old");
}

TEST_F(ProjectFileTest, WriteFailingPartWayKeepsTheOldFile) {
    TitledProject("1.09");
    settings.autoUpdate = true;
    const std::string old = "\"Version\",\"0.5\"";
    Store(settings.projectFile, old);
    EXPECT_FALSE(WriteProject(settings, hooks, FailHalfway));
    EXPECT_EQ(Contents(settings.projectFile), old);
    // Also proves that no second file from the broken save stays in the folder.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"amp.tsp"});
    // The text says "write" here, but "save" where the file cannot be replaced or its folder is
    // missing.
    EXPECT_EQ(hooks.calls,
              std::vector<std::string>{"message Failed to write file " + settings.projectFile});
    EXPECT_EQ(settings.version, "1.09");
}

TEST_F(ProjectFileTest, WriteFailingPartWayLeavesNoNewFile) {
    TitledProject("1.09");
    EXPECT_FALSE(WriteProject(settings, hooks, FailHalfway));
    EXPECT_TRUE(FilesInFolder().empty());
}

TEST_F(ProjectFileTest, ReadOfMissingFileLeavesAResetUntitledProject) {
    // Values unlike the defaults, so that the reset shows although nothing was read. The path is
    // cleared too, and only the message still names it.
    settings.description = "old";
    settings.version = "7";
    settings.modified = true;
    settings.projectFile = folder + "none.tsp";
    EXPECT_FALSE(ReadProject(settings, hooks));
    EXPECT_EQ(hooks.calls,
              std::vector<std::string>{"message Failed to open file " + folder + "none.tsp"});
    EXPECT_TRUE(settings.projectFile.empty());
    EXPECT_EQ(settings.description, "");
    EXPECT_EQ(settings.version, "1.00");
    EXPECT_FALSE(settings.modified);
}

// A device never ends a read the way a file does: a project named after one
// (a recent entry, the last project) fails like a missing file.
TEST_F(ProjectFileTest, ReadOfWhatIsNoFileOnADiskFails) {
    const std::string pipe = "\\\\.\\pipe\\project_file_test";
    // The server end must exist, or opening the pipe would fail simply because the name is
    // unknown.
    const HANDLE server = CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                           PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    for (const std::string& path : {pipe, std::string("NUL"), std::string("COM1"), folder}) {
        hooks.calls.clear();
        // Set anew in each round, as a failed read empties it.
        settings.projectFile = path;
        EXPECT_FALSE(ReadProject(settings, hooks)) << path;
        EXPECT_EQ(hooks.calls, std::vector<std::string>{"message Failed to open file " + path});
    }
    CloseHandle(server);
}

TEST_F(ProjectFileTest, ReadTakesFieldsAndRunsTheProfileForEachEngineer) {
    const std::string path = folder + "p.tsp";
    // The engineer comes twice: the later line wins, but the profile is written for both.
    // Description, version and date have no line here, so they must fall back to empty, 1.00 and
    // today's date instead of keeping the values set below.
    Store(path, "\"Engineer\",\"First\"\n\"Quillon Design\",\"C:\\s.tssch\"\n"
                "\"Engineer\",\"Second\"\n");
    settings.projectFile = path;
    settings.description = "kept?";
    settings.version = "4.4";
    ASSERT_TRUE(ReadProject(settings, hooks));
    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"profile", "profile", "page", "title", "recent " + path}));
    EXPECT_EQ(settings.userName, "Second");
    EXPECT_EQ(settings.schematicDesign, "C:\\s.tssch");
    EXPECT_EQ(settings.description, "");
    EXPECT_EQ(settings.version, "1.00");
    EXPECT_EQ(settings.lastModified, FormatProjectDate(std::time(nullptr)));
    EXPECT_EQ(settings.projectFile, path);
}

// The engineer is the exception to the reset before a read: without a line of its own the old name
// stays, and no profile is written, so the page is the first call.
TEST_F(ProjectFileTest, ReadWithoutEngineerKeepsTheEngineer) {
    const std::string path = folder + "p.tsp";
    Store(path, "\"Version\",\"2.0\"");
    settings.projectFile = path;
    settings.userName = "Before";
    ASSERT_TRUE(ReadProject(settings, hooks));
    EXPECT_EQ(settings.userName, "Before");
    EXPECT_EQ(settings.version, "2.0");
    EXPECT_EQ(hooks.calls.front(), "page");
}

TEST_F(ProjectFileTest, SavedProjectReadsBack) {
    TitledProject("3.1");
    settings.description = "a \"b\"";
    settings.boardDesign = "C:\\x.ddf";
    ASSERT_TRUE(WriteProject(settings, hooks));
    // A fresh record, so that what is compared can only come from the file. The old date coming
    // back also shows that saving does not stamp the current one.
    ProjectData read;
    read.projectFile = settings.projectFile;
    ASSERT_TRUE(ReadProject(read, hooks));
    EXPECT_EQ(read.description, settings.description);
    EXPECT_EQ(read.boardDesign, settings.boardDesign);
    EXPECT_EQ(read.userName, "Eng");
    EXPECT_EQ(read.version, "3.1");
    EXPECT_EQ(read.lastModified, "09-Sep-2009");
}

} // namespace
