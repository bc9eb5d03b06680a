// A board library becomes a design with the decompiler, the design a library
// again with the shell's Compile, and that library the same design again.

#include "tools_gui_support.h"

#include "wait_until.h"
#include "window_probe.h"

#include "board_library.h"

#include <fstream>
#include <sstream>

namespace rig {
namespace {

constexpr char kWork[] = "C:\\TessaronRig\\Work";

std::string SampleDescription() {
    std::ifstream in(TESSARON_SAMPLE_LIBRARY);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ToolsGuiTest, LibraryToDesignToLibraryGivesTheSameShapes) {
    const std::string first = std::string(kWork) + "\\FIRST";
    const std::string second = std::string(kWork) + "\\SECOND";
    for (const std::string& folder : {std::string(kWork), first, second}) {
        CreateDirectoryA(folder.c_str(), nullptr);
        DeleteFolderFiles(folder);
    }
    const std::string description = SampleDescription();
    ASSERT_FALSE(description.empty()) << TESSARON_SAMPLE_LIBRARY;
    WriteFileBytes(first + "\\SAMPLE.LIB", BoardLibraryBytes(description));
    ASSERT_EQ(RunDecompiler(first, "/B " + first + "\\SAMPLE.LIB"), 0);
    const auto design = ReadFileBytes(first + "\\SAMPLE.ddf");
    ASSERT_TRUE(design.has_value());
    WriteFileBytes(std::string(kBoardFolder) + "\\SAMPLE.DDF", *design);

    ShellProcess shell;
    const HWND window = StartOnProject(shell);
    ASSERT_NE(window, nullptr);
    PostCommand(window, kLibraryCompileCommand);
    const HWND sources = shell.WaitForDialog("Source design file");
    ASSERT_NE(sources, nullptr);
    ChooseFileInDialog(sources, std::string(kBoardFolder) + "\\SAMPLE.DDF");
    const HWND destination = shell.WaitForDialog("Destination library name");
    ASSERT_NE(destination, nullptr);
    const std::string library = std::string(kLibraryFolder) + "\\SAMPLE.l55";
    ChooseFileInDialog(destination, library);
    ASSERT_TRUE(
        WaitUntil([&] { return StandInStarts("shapepak.exe").size() == 1; }, kStartDeadline));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) != FALSE; }, kStartDeadline));
    EXPECT_TRUE(shell.CloseAndWait());

    const auto compiled = ReadFileBytes(library);
    ASSERT_TRUE(compiled.has_value());
    WriteFileBytes(second + "\\SAMPLE.LIB", *compiled);
    ASSERT_EQ(RunDecompiler(second, "/B " + second + "\\SAMPLE.LIB"), 0);
    // Without placing, the design holds nothing but the shapes.
    EXPECT_EQ(ReadFileBytes(second + "\\SAMPLE.ddf"), design);
}

} // namespace
} // namespace rig
