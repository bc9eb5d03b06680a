#pragma once
// What the Tools GUI tests share: a project with chosen designs opened at
// start, the library compiler's and lister's records, the suite folders of
// the library commands and running the real decompiler.

#include "projects_gui_support.h"

#include <optional>
#include <string>
#include <vector>

namespace rig {

// Commands of the Tools menu and the button row.
inline constexpr int kStartLibraryManagerButton = 1009;
inline constexpr int kStartSchematicEditorButton = 1011;
inline constexpr int kStartBoardEditorButton = 1014;
inline constexpr int kStartLiveUpdateButton = 1015;
inline constexpr int kLibraryManagerCommand = 32782;
inline constexpr int kSchematicEditorCommand = 32783;
inline constexpr int kBoardEditorCommand = 32784;
inline constexpr int kLibraryListCommand = 32785;
inline constexpr int kLibraryCompileCommand = 32786;

// The board design and library folders of the rig's registry keys.
inline constexpr char kBoardFolder[] = "C:\\TessaronRig\\Boards";
inline constexpr char kLibraryFolder[] = "C:\\TessaronRig\\Libraries";

// One start of the library compiler or lister stand-in.
struct StandInStart {
    std::string folder;
    std::string commandLine;
};
// Their starts in order, from <name>.log in the suite folder.
std::vector<StandInStart> StandInStarts(const std::string& programFileName);

// Closes the window of the editor or library manager stand-in started as
// `programFileName` once it is up, and waits until it has gone.
void CloseStandIn(const std::string& programFileName);

// The system's short form of an existing path.
std::string ShortPath(const std::string& path);
// kSuiteFolder + "\\" + name.
std::string SuitePath(const std::string& name);
// kLibraryFolder + "\\" + name.
std::string LibraryPath(const std::string& name);

// The text of a small board design as the decompiler writes it, with the
// given shapes (none for a design without shapes).
std::string DesignWith(const std::vector<std::string>& shapeNames);

// Runs the real decompiler (kitsplay.exe beside the test) and waits for it;
// its exit status, or -1 when it did not run.
int RunDecompiler(const std::string& folder, const std::string& arguments);

// Base of the Tools tests: the project folder, the board and library folders
// empty, and the compiler and lister stand-ins installed. The board and
// library folders are emptied again afterwards: other tests rely on designs
// there that do not exist.
class ToolsGuiTest : public ProjectsGuiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes tools.tsp with these designs into kProjectFolder, makes it the
    // last project and starts the shell in kProjectFolder; nullptr (and a
    // failure) when the shell does not show it.
    HWND StartOnProject(ShellProcess& shell, const std::string& schematic = std::string(),
                        const std::string& board = std::string());
    // The shell's current folder is kProjectFolder, where it started: after
    // a save, which sets the title at once, the title names the project alone.
    bool FolderIsBack(HWND mainWindow);

    static constexpr char kProjectTitle[] = "Vantrel - [tools.tsp]";
};

} // namespace rig
