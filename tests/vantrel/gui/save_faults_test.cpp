// Saves that cannot complete: on a full disk, on a read-only disk and into a
// folder that has gone. The saved project stays as it was, byte for byte,
// the shell says the save failed, and the changes stay marked unsaved.

#include "projects_gui_support.h"

#include "wait_until.h"
#include "window_probe.h"

#include <functional>

namespace rig {
namespace {

// Drive letters made by fault_disks.sh before the tests run.
constexpr char kSmallDisk[] = "Q:";
constexpr char kReadOnlyDisk[] = "R:";
constexpr char kReadOnlyDiskWritable[] = "S:";

bool DriveExists(const std::string& drive) {
    return GetFileAttributesA((drive + "\\").c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Writes to a new file until the disk takes no more.
void FillDisk(const std::string& path) {
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const std::string block(4096, 'f');
    DWORD wrote = 0;
    while (WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &wrote, nullptr) &&
           wrote > 0) {
    }
    CloseHandle(file);
}

void RemoveFolder(const std::string& folder) {
    DeleteFolderFiles(folder);
    RemoveDirectoryA(folder.c_str());
}

class SaveFaultTest : public ProjectsGuiTest {
  protected:
    // Starts the shell on the project at `path`, edits it, runs `breakSave`
    // and saves; the shell must show `message` and keep the edit unsaved.
    void EditAndFailToSave(const std::string& path, const std::function<void()>& breakSave,
                           const std::string& message) {
        SetRegistryString(kShellSettingKey, "LastFile", path);
        ShellProcess shell;
        const HWND window = StartShell(shell);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(TitleBecomes(window, "Vantrel - [" + path + "]")) << WindowText(window);
        // More than the old file's space on the disk, so that a save that
        // emptied the old file first would run out of room and lose it.
        SetControlText(GetParent(FindControl(window, kEngineerEdit)), kEngineerEdit,
                       std::string(6000, 'e'));
        ASSERT_TRUE(TitleBecomes(window, "Vantrel - [" + path + " *]"));
        breakSave();
        PostCommand(window, kSaveProjectCommand);
        AnswerMessageBox(shell, message);
        EXPECT_EQ(WindowText(window), "Vantrel - [" + path + " *]");
        ASSERT_TRUE(shell.CloseDroppingChanges());
    }
};

TEST_F(SaveFaultTest, FullDiskKeepsTheSavedProject) {
    if (!DriveExists(kSmallDisk)) GTEST_SKIP() << "no small disk " << kSmallDisk << " (needs root)";
    DeleteFolderFiles(kSmallDisk);
    const std::string path = std::string(kSmallDisk) + "\\full.tsp";
    const std::string saved = ProjectText("Una", "2.00");
    WriteFileBytes(path, saved);
    const std::string filler = std::string(kSmallDisk) + "\\filler.bin";
    EditAndFailToSave(
        path, [&] { FillDisk(filler); }, "Failed to write file " + path);
    EXPECT_EQ(ReadFileBytes(path).value_or(""), saved);
    EXPECT_EQ(FilesInFolder(kSmallDisk), (std::vector<std::string>{"filler.bin", "full.tsp"}));
    DeleteFolderFiles(kSmallDisk);
}

TEST_F(SaveFaultTest, ReadOnlyDiskKeepsTheSavedProject) {
    if (!DriveExists(kReadOnlyDisk) || !DriveExists(kReadOnlyDiskWritable))
        GTEST_SKIP() << "no read-only disk " << kReadOnlyDisk << " (needs root)";
    DeleteFolderFiles(kReadOnlyDiskWritable);
    const std::string saved = ProjectText("Vic", "3.00");
    WriteFileBytes(std::string(kReadOnlyDiskWritable) + "\\locked.tsp", saved);
    const std::string path = std::string(kReadOnlyDisk) + "\\locked.tsp";
    EditAndFailToSave(
        path, [] {}, "Failed to save file " + path);
    EXPECT_EQ(ReadFileBytes(path).value_or(""), saved);
    EXPECT_EQ(FilesInFolder(kReadOnlyDisk), std::vector<std::string>{"locked.tsp"});
    DeleteFolderFiles(kReadOnlyDiskWritable);
}

TEST_F(SaveFaultTest, VanishedFolderKeepsTheSavedProjectAndIsNotMadeAgain) {
    const std::string folder = ProjectFilePath("vanishing");
    const std::string movedTo = ProjectFilePath("moved");
    RemoveFolder(folder);
    RemoveFolder(movedTo);
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string path = folder + "\\gone.tsp";
    const std::string saved = ProjectText("Wes", "4.00");
    WriteFileBytes(path, saved);
    EditAndFailToSave(
        path, [&] { ASSERT_TRUE(MoveFileA(folder.c_str(), movedTo.c_str())); },
        "Failed to save file " + path);
    EXPECT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(ReadFileBytes(movedTo + "\\gone.tsp").value_or(""), saved);
    EXPECT_EQ(FilesInFolder(movedTo), std::vector<std::string>{"gone.tsp"});
    RemoveFolder(movedTo);
}

} // namespace
} // namespace rig
