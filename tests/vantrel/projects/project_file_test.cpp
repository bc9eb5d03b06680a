/*
 * Checks saving and reading of project files against real files in a temporary folder. Each test
 * fills the fixture's record, calls WriteProject or ReadProject, and compares the result, the
 * bytes on disk and the files left in the folder. Faults part-way are brought about by passing a
 * replacement write or read function, so no failing disk is needed. A recurring theme is that a
 * failed operation leaves the old file and the record's version as they were, or gives a reset
 * project.
 */
#include "projects/project_file.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "projects/project_data.h"

namespace {

// A fresh folder of the test's own, removed with everything in it.
class ProjectFileTest : public testing::Test {
  protected:
    void SetUp() override {
        char base[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        // The process id keeps test programs running at the same time out of each other's folders.
        // The closing backslash lets tests append a bare file name.
        folder = std::string(base) + "projfile" + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    void TearDown() override {
        // The files have to go first, since RemoveDirectoryA removes only an empty folder.
        // Subfolders are not looked into, so a test that makes one must remove it itself.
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
            // Also leaves out the "." and ".." entries, so an empty folder gives an empty list.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                names.push_back(found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
        return names;
    }

    // Binary mode keeps "\r\n" as two bytes, so comparisons see the line ends exactly as they were
    // written.
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void Store(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk and
        // the file is no longer held when the code under test opens it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Sets only these four fields. Anything else a test needs, such as autoUpdate, is set
    // separately, and nothing is written to disk here.
    void TitledProject(const std::string& version) {
        settings.projectFile = folder + "amp.tsp";
        settings.userName = "Eng";
        settings.version = version;
        settings.lastModified = "09-Sep-2009";
    }

    // Reads path with the record as it stands before the read.
    ProjectRead Read(const std::string& path, ReadChunkFunction readChunk = ReadChunk) {
        return ReadProject(path, settings, readChunk);
    }

    std::string folder;
    ProjectData settings;
};

// The last line has no line end, and empty fields are still written as a pair of quotes.
const std::string kSavedText = "\"Quillon Design\",\"\"\r\n\"Plexor Design\",\"\"\r\n"
                               "\"Engineer\",\"Eng\"\r\n\"Description\",\"\"\r\n"
                               "\"Version\",\"1.09\"\r\n\"Last Modified\",\"09-Sep-2009\"";

// Reads made through FailAfterFirstRead.
int gReads = 0;

// Gives the first 20 bytes and then fails, as a disk going away would.
bool FailAfterFirstRead(HANDLE file, char* buffer, DWORD size, DWORD& got) {
    // The count goes up on the failing call too, so one good read and one failure leave it at 2. A
    // test must set it to 0 before use, or the first read fails already.
    if (gReads++ > 0) return false;
    return ReadChunk(file, buffer, std::min<DWORD>(size, 20), got);
}

// Writes the first half and then fails, as a full disk would.
bool FailHalfway(HANDLE file, const std::string& bytes) {
    // Half of the bytes really reach the file before the failure is reported, so a caller writing
    // straight over the old project would be caught by the tests below.
    DWORD wrote = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size() / 2), &wrote, nullptr);
    return false;
}

TEST_F(ProjectFileTest, SaveWritesTheTextThenTitleAndRecentFiles) {
    TitledProject("1.09");
    const ProjectWrite write = WriteProject(settings);
    ASSERT_TRUE(write.written);
    EXPECT_EQ(write.failure, "");
    EXPECT_EQ(Contents(settings.projectFile), kSavedText);
    EXPECT_EQ(settings.version, "1.09");
    // The project is the sole file left, so a helper file used while saving would show up here.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"amp.tsp"});
}

TEST_F(ProjectFileTest, AutoUpdateIncreasesOnlyTheRecordsNumber) {
    struct Case {
        std::string before, inFile, after;
    };
    for (const auto& c : {Case{"1.09", "1.09", "1.10"}, Case{"9.99", "9.99", "10.00"}}) {
        TitledProject(c.before);
        settings.autoUpdate = true;
        ASSERT_TRUE(WriteProject(settings).written);
        EXPECT_NE(Contents(settings.projectFile).find("\"Version\",\"" + c.inFile + "\"\r\n"),
                  std::string::npos);
        EXPECT_EQ(settings.version, c.after);
    }
}

TEST_F(ProjectFileTest, SaveIntoMissingFolderFailsWithoutChange) {
    TitledProject("1.09");
    // With automatic counting on, an unchanged version shows that the number moves only after a
    // save that succeeded.
    settings.autoUpdate = true;
    settings.projectFile = folder + "missing\\amp.tsp";
    const ProjectWrite write = WriteProject(settings);
    EXPECT_FALSE(write.written);
    EXPECT_EQ(write.failure, "Failed to save file " + folder + "missing\\amp.tsp");
    EXPECT_EQ(settings.version, "1.09");
}

TEST_F(ProjectFileTest, SaveOfAFileHeldOpenElsewhereIsRefused) {
    TitledProject("1.09");
    Store(settings.projectFile, "old");
    // Sharing for reading alone denies others both writing to the file and deleting or replacing
    // it while the handle is open.
    HANDLE held = CreateFileA(settings.projectFile.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const ProjectWrite write = WriteProject(settings);
    CloseHandle(held);
    EXPECT_FALSE(write.written);
    EXPECT_EQ(write.failure, "Failed to save file " + settings.projectFile);
    EXPECT_EQ(Contents(settings.projectFile), "old");
}

TEST_F(ProjectFileTest, WriteFailingPartWayKeepsTheOldFile) {
    TitledProject("1.09");
    settings.autoUpdate = true;
    const std::string old = "\"Version\",\"0.5\"";
    Store(settings.projectFile, old);
    const ProjectWrite write = WriteProject(settings, FailHalfway);
    EXPECT_FALSE(write.written);
    EXPECT_EQ(Contents(settings.projectFile), old);
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"amp.tsp"});
    // The wording differs from the "Failed to save file" of a target that cannot be opened or
    // replaced, so the two kinds of failure stay distinguishable.
    EXPECT_EQ(write.failure, "Failed to write file " + settings.projectFile);
    EXPECT_EQ(settings.version, "1.09");
}

TEST_F(ProjectFileTest, WriteFailingPartWayLeavesNoNewFile) {
    TitledProject("1.09");
    EXPECT_FALSE(WriteProject(settings, FailHalfway).written);
    EXPECT_TRUE(FilesInFolder().empty());
}

TEST_F(ProjectFileTest, ReadOfMissingFileLeavesAResetUntitledProject) {
    // Every field set here differs from its reset value, so a field carried over from the earlier
    // project would be noticed.
    settings.description = "old";
    settings.version = "7";
    settings.modified = true;
    settings.projectFile = folder + "old.tsp";
    const ProjectRead read = Read(folder + "none.tsp");
    EXPECT_FALSE(read.read);
    EXPECT_EQ(read.failure, "Failed to open file " + folder + "none.tsp");
    EXPECT_TRUE(read.project.projectFile.empty());
    EXPECT_EQ(read.project.description, "");
    EXPECT_EQ(read.project.version, "1.00");
    EXPECT_FALSE(read.project.modified);
}

// A device never ends a read the way a file does: a project named after one
// (a recent entry, the last project) fails like a missing file.
TEST_F(ProjectFileTest, ReadOfWhatIsNoFileOnADiskFails) {
    const std::string pipe = "\\\\.\\pipe\\project_file_test";
    // The server end must exist while the paths are read. Without it the pipe's name would simply
    // not be found, and the case would show no more than a missing file does.
    const HANDLE server = CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                           PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    for (const std::string& path : {pipe, std::string("NUL"), std::string("COM1"), folder}) {
        const ProjectRead read = Read(path);
        EXPECT_FALSE(read.read) << path;
        EXPECT_EQ(read.failure, "Failed to open file " + path);
    }
    CloseHandle(server);
}

// A read that fails part-way gives no project cut short: the record is the
// reset untitled one, as for a file that does not open.
TEST_F(ProjectFileTest, ReadFailingPartWayGivesNoHalfProject) {
    const std::string path = folder + "p.tsp";
    // The Engineer line takes 18 bytes with its line end, so the 20 bytes of the first read hold
    // it whole. The name must still not be taken over: userName stays "Before" and namesEngineer
    // stays false.
    Store(path, "\"Engineer\",\"Eng\"\r\n\"Description\",\"a design\"\r\n\"Version\",\"3.3\"");
    settings.projectFile = folder + "old.tsp";
    settings.description = "old";
    settings.userName = "Before";
    gReads = 0;
    const ProjectRead read = Read(path, FailAfterFirstRead);
    EXPECT_EQ(gReads, 2);
    EXPECT_FALSE(read.read);
    EXPECT_EQ(read.failure, "Failed to open file " + path);
    EXPECT_FALSE(read.namesEngineer);
    EXPECT_EQ(read.project.userName, "Before");
    EXPECT_EQ(read.project.description, "");
    EXPECT_EQ(read.project.version, "1.00");
    EXPECT_TRUE(read.project.projectFile.empty());
    // The same file read whole is a project.
    EXPECT_TRUE(Read(path).read);
}

TEST_F(ProjectFileTest, ReadTakesFieldsAndTellsOfTheEngineer) {
    const std::string path = folder + "p.tsp";
    // Lines end in a bare "\n" here, which must be accepted as well as "\r\n". Of the two Engineer
    // lines the later one counts.
    Store(path, "\"Engineer\",\"First\"\n\"Quillon Design\",\"C:\\s.tssch\"\n"
                "\"Engineer\",\"Second\"\n");
    settings.projectFile = folder + "old.tsp";
    settings.description = "kept?";
    settings.version = "4.4";
    const ProjectRead read = Read(path);
    ASSERT_TRUE(read.read);
    EXPECT_EQ(read.failure, "");
    EXPECT_TRUE(read.namesEngineer);
    EXPECT_EQ(read.project.userName, "Second");
    EXPECT_EQ(read.project.schematicDesign, "C:\\s.tssch");
    // Fields the file does not name fall back to their reset values, not to those of the previous
    // project: the description is empty and the version 1.00 instead of 4.4. A missing date
    // becomes today's.
    EXPECT_EQ(read.project.description, "");
    EXPECT_EQ(read.project.version, "1.00");
    EXPECT_EQ(read.project.lastModified, FormatProjectDate(std::time(nullptr)));
    EXPECT_EQ(read.project.projectFile, path);
}

TEST_F(ProjectFileTest, ReadWithoutEngineerKeepsTheEngineer) {
    const std::string path = folder + "p.tsp";
    // A last line without a line end is still read. The engineer is the exception to the reset:
    // when the file names none, the previous name stays and namesEngineer tells the caller so.
    Store(path, "\"Version\",\"2.0\"");
    settings.userName = "Before";
    const ProjectRead read = Read(path);
    ASSERT_TRUE(read.read);
    EXPECT_EQ(read.project.userName, "Before");
    EXPECT_EQ(read.project.version, "2.0");
    EXPECT_FALSE(read.namesEngineer);
}

TEST_F(ProjectFileTest, SavedProjectReadsBack) {
    TitledProject("3.1");
    settings.description = "a \"b\"";
    settings.boardDesign = "C:\\x.ddf";
    ASSERT_TRUE(WriteProject(settings).written);
    // Starts from a fresh record, so the values compared below can only have come from the file.
    // The quotes inside the description test that writing and reading agree on how to carry them.
    const ProjectRead result = ReadProject(settings.projectFile, ProjectData());
    ASSERT_TRUE(result.read);
    const ProjectData& read = result.project;
    EXPECT_EQ(read.description, settings.description);
    EXPECT_EQ(read.boardDesign, settings.boardDesign);
    EXPECT_EQ(read.userName, "Eng");
    EXPECT_EQ(read.version, "3.1");
    EXPECT_EQ(read.lastModified, "09-Sep-2009");
}

} // namespace
