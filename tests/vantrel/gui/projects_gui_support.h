#pragma once
// What the project GUI tests share: the Projects page's controls, typing
// into them, project files on the test machine and running stand-in editors.

#include "shell_gui_test.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace rig {

// Controls of the Projects page.
inline constexpr int kEngineerEdit = 1010;
inline constexpr int kDescriptionEdit = 1013;
inline constexpr int kSchematicPathEdit = 1016;
inline constexpr int kBrowseSchematicButton = 1019;
inline constexpr int kAutoUpdateBox = 1024;
inline constexpr int kNumberEdit = 1027;
// The E-mail page: its tab and its controls.
inline constexpr int kEmailTab = 2;
inline constexpr int kSendButton = 1008;
inline constexpr int kSchematicBox = 1012;
inline constexpr int kBoardBox = 1017;
inline constexpr int kLogBox = 1023;
inline constexpr int kCommentEdit = 1025;
// Commands of the main window.
inline constexpr int kNewProjectCommand = 32777;
inline constexpr int kOpenProjectCommand = 32778;
inline constexpr int kSaveProjectCommand = 32779;
inline constexpr int kFirstRecentFileCommand = 57616;

// The folder of the test's project files, without a trailing backslash.
inline constexpr char kProjectFolder[] = "C:\\TessaronRig\\Projects";

std::string PageText(HWND mainWindow, int id);

// Puts the input focus on a control the way the dialog manager does.
void FocusControl(HWND mainWindow, HWND control);
// Types the text into the control as keyboard characters, replacing its content.
void TypeInto(HWND control, const std::string& text);

// Switches the Design Manager on or off in Tessaron.ini.
void SetDesignManagerActive(bool on);
// The Design Manager's switch as Tessaron.ini holds it: "1" on, "0" off.
std::optional<std::string> DesignManagerActive();
// A whole tick of the shell has run since the call. Each tick rebuilds the
// title after its pass over the log, so the second rewrite of a title set
// from here ends a pass that began after the call.
bool ATickPasses(HWND mainWindow);

// Types a full path into an open or save dialog and confirms it.
void ChooseFileInDialog(HWND dialog, const std::string& path);

// Names of the files (not folders) in a folder given without a trailing
// backslash, in sorted order.
std::vector<std::string> FilesInFolder(const std::string& folder);
// Deletes the files (not the folders) in a folder.
void DeleteFolderFiles(const std::string& folder);
// Removes and recreates kProjectFolder, empty.
void EmptyProjectFolder();
std::string ProjectFilePath(const std::string& name);
// A project file with the given engineer and version, in the shell's layout.
std::string ProjectText(const std::string& engineer, const std::string& version);

// A stand-in of one of the suite's editors, running until the object goes.
class RunningEditor {
  public:
    RunningEditor(const char* fileName, const char* windowClass);
    ~RunningEditor();
    RunningEditor(const RunningEditor&) = delete;
    RunningEditor& operator=(const RunningEditor&) = delete;
    // Its window exists.
    bool Up() const { return window_ != nullptr; }

  private:
    HANDLE process_ = nullptr;
    HWND window_ = nullptr;
};

// Base of the project tests: no Tip of the Day and an empty project folder.
class ProjectsGuiTest : public ShellGuiTest {
  protected:
    void SetUp() override;

    // Waits for a message box, checks its text and presses the button.
    void AnswerMessageBox(ShellProcess& shell, const std::string& text, int button = IDOK);
    // Writes a project file, makes it the last project and starts the shell
    // on it; nullptr (and a failure) when the shell does not show it.
    HWND StartWithLastProject(ShellProcess& shell, const std::string& path,
                              const std::string& engineer, const std::string& version);
    // The main window's title equals `title` within a second and a half.
    bool TitleBecomes(HWND mainWindow, const std::string& title);
};

} // namespace rig
