/*
 * Prepares the ground for tests that start helper programs from the shell and checks what became
 * of them. Start records come from log lines split into folder and command line, and editor
 * windows are found by their title and closed. The fixture empties the board and library folders
 * around each test, inside the base fixture's own set-up and tear-down. A test then starts the
 * shell on a written project, runs a command and asks whether the shell's folder has come back.
 */
#include "tools_gui_support.h"

#include "wait_until.h"
#include "window_probe.h"

namespace rig {

std::vector<StandInStart> StandInStarts(const std::string& programFileName) {
    std::vector<StandInStart> starts;
    for (const std::string& line : StandInRecord(programFileName)) {
        // Splits at the first mark only: "C:\A> x.exe /c" gives folder "C:\A" and command line
        // "x.exe /c", and a later "> " stays in the command line. Lines without the mark are
        // dropped.
        const auto mark = line.find("> ");
        if (mark != std::string::npos)
            starts.push_back({line.substr(0, mark), line.substr(mark + 2)});
    }
    return starts;
}

void CloseStandIn(const std::string& programFileName) {
    const std::string title = programFileName.substr(0, programFileName.rfind('.')) + " stand-in";
    HWND window = nullptr;
    // The assignment inside the condition keeps the handle for the steps below. When no window
    // comes up in time the function returns without recording a failure.
    if (!WaitUntil([&] { return (window = FindWindowA(nullptr, title.c_str())) != nullptr; },
                   kStartDeadline))
        return;
    PostMessageA(window, WM_CLOSE, 0, 0);
    // A posted message returns before the window has handled it, hence the wait; its result is not
    // passed on.
    WaitUntil([&] { return IsWindow(window) == FALSE; }, kActionDeadline);
}

std::string ShortPath(const std::string& path) {
    char shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    // The call gives 0 on failure, and the size needed when the buffer is too small; both cases
    // fall back to the path as given.
    return length > 0 && length < MAX_PATH ? std::string(shortPath, length) : path;
}

std::string SuitePath(const std::string& name) {
    return std::string(kSuiteFolder) + "\\" + name;
}

std::string LibraryPath(const std::string& name) {
    return std::string(kLibraryFolder) + "\\" + name;
}

std::string DesignWith(const std::vector<std::string>& shapeNames) {
    std::string design = "*P PCB\r\n4 80\r\n*SBOARD\r\n240 -240 100 0 100 100\r\n0 0 0 0 0 100\r\n"
                         "0.000000\r\n3781,2362,-3780,2362,-3780,-2362,3780,-2362,3780,2362;\r\n"
                         ";\r\n;\r\n;\r\n";
    // Each shape writes its name twice, after *S and on the next line. With an empty list only the
    // board section and the closing ";" remain.
    for (const std::string& name : shapeNames)
        design += "*S" + name + "\r\n" + name +
                  "\r\n0 0 0 0 0 100\r\n0.000000\r\n-50,-20,50,-20,50,20,-50,20,-50,-20;\r\n"
                  "0,1,ffffffff,-40,0,1,\r\n0,1,ffffffff,40,0,2,\r\n;\r\n;\r\nVALUE=?\r\n;\r\n";
    return design + ";\r\n";
}

int RunDecompiler(const std::string& folder, const std::string& arguments) {
    // Quotes keep a program path with blanks in one piece; the arguments go in as given, so
    // callers quote their own.
    return RunAndWait("\"" + TestProgramFolder() + "kitsplay.exe\" " + arguments, folder);
}

namespace {

void EmptyToolFolders() {
    for (const char* folder : {kBoardFolder, kLibraryFolder}) {
        // Makes the last level only, so the parent folder must exist by now; a folder that is
        // already there just makes the call fail, which is ignored.
        CreateDirectoryA(folder, nullptr);
        DeleteFolderFiles(folder);
    }
}

} // namespace

void ToolsGuiTest::SetUp() {
    // A test that stood a folder in the compiler's place and failed before
    // removing it would keep the compiler from every later test.
    RemoveDirectoryA(SuitePath("shapepak.exe").c_str());
    // RemoveDirectoryA takes away only an empty folder, so a program file of that name stays.
    ProjectsGuiTest::SetUp();
    EmptyToolFolders();
}

void ToolsGuiTest::TearDown() {
    EmptyToolFolders();
    ProjectsGuiTest::TearDown();
}

HWND ToolsGuiTest::StartOnProject(ShellProcess& shell, const std::string& schematic,
                                  const std::string& board) {
    const std::string path = ProjectFilePath("tools.tsp");
    WriteFileBytes(path, "\"Quillon Design\",\"" + schematic + "\"\r\n\"Plexor Design\",\"" +
                             board +
                             "\"\r\n\"Engineer\",\"Rig Tester\"\r\n\"Description\",\"Tools\"\r\n"
                             "\"Version\",\"1.00\"\r\n\"Last Modified\",\"05-Mar-2024\"");
    // Must be set before the shell starts, since the shell takes its project from here at start.
    SetRegistryString(kShellSettingKey, "LastFile", path);
    const HWND window = StartShell(shell, kProjectFolder);
    if (window == nullptr) return nullptr;
    if (TitleBecomes(window, kProjectTitle)) return window;
    ADD_FAILURE() << "title " << WindowText(window);
    return nullptr;
}

bool ToolsGuiTest::FolderIsBack(HWND mainWindow) {
    PostCommand(mainWindow, kSaveProjectCommand);
    // The title is read only after the window has settled, so that it is not the one from before
    // the save.
    if (!Settle(mainWindow)) return false;
    const std::string title = WindowText(mainWindow);
    if (title == kProjectTitle) return true;
    ADD_FAILURE() << "title " << title;
    return false;
}

} // namespace rig
