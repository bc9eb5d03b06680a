/*
 * Runs the whole kitsplay program on a library in a temporary folder and checks its exit status,
 * its printed text and the sheet it leaves. The library is built from the kDemoLibrary
 * description, and the sheet is compared with stored golden texts. ByBuild picks the expected
 * spelling of paths, because they are not the same on each build.
 */
#include <gtest/gtest.h>

#include "common/golden.h"
#include "common/run_program.h"
#include "demo_library.h"
#include "schematic_library.h"
#include "sheet_run.h"

namespace {

std::string DemoLibrary() {
    return BuildSchematicLibrary(ParseSchematicDescription(kDemoLibrary));
}

TEST(SchematicProgram, BareNameReadsQllibAndWritesSch) {
    TempFolder folder;
    folder.Write("QLLIB/LIB.LIB", DemoLibrary());
    // The file only makes the SCH folder exist, so that the sheet can be created in it.
    folder.Write("SCH/.keep", "");
    ProgramResult result = RunKitsplay(folder.path(), {"/c", "/p", "lib"});
    EXPECT_EQ(result.status, 0) << result.output;
    // The sheet records the argument upper-cased; on Linux the paths keep
    // its spelling.
    EXPECT_EQ(folder.Read(ByBuild("SCH/LIB.sch", "SCH/lib.sch")),
              Golden("schematic/golden", "demo_placed.sch"));
    EXPECT_NE(result.output.find(
                  ByBuild("Opening library QLLIB\\LIB.lib\r\n"
                          "Creating sch-file SCH\\LIB.sch\r\n",
                          "Opening library QLLIB/lib.lib\r\n"
                          "Creating sch-file SCH/lib.sch\r\n") +
                  std::string("\r\nTotal number of symbols : 4\r\n\r\n"
                              "\r\nCalculating board size, determined at (2998, 2160)\r\n")),
              std::string::npos)
        << result.output;
    // Both spellings are checked, so a leftover temporary file is caught whichever one the build
    // uses.
    EXPECT_FALSE(folder.Exists("SCH/LIB.S$$"));
    EXPECT_FALSE(folder.Exists("SCH/lib.S$$"));
}

TEST(SchematicProgram, PathArgumentPutsTheSheetBesideTheLibrary) {
    TempFolder folder;
    folder.Write("PARTS/LIB.LIB", DemoLibrary());
    ProgramResult result = RunKitsplay(folder.path(), {"/C", "/X:9000", "PARTS\\LIB.LIB"});
    EXPECT_EQ(result.status, 0) << result.output;
    std::string expected = Golden("schematic/golden", "demo.sch");
    // The golden sheet records the bare name, while this run records its argument as given. The 6
    // is the length of "*R LIB".
    expected.replace(expected.find("*R LIB"), 6, "*R PARTS\\LIB.LIB");
    EXPECT_EQ(folder.Read("PARTS/LIB.sch"), expected);
}

TEST(SchematicProgram, MalformedLibrariesEndWithStatusOne) {
    std::string line_feed = DemoLibrary();
    line_feed[3] = '\n';
    // The header takes 34 bytes and a directory entry 22, so a cut at 50 falls 16 bytes into the
    // first entry.
    struct {
        const char* what;
        std::string library, message;
    } cases[] = {
        {"line feed in the signature", line_feed,
         "Not an Quillon library : " + Shown("PARTS\\LIB.LIB") + "\r\n"},
        {"directory cut short", DemoLibrary().substr(0, 50), "Error in reading library.\r\n"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.Write("PARTS/LIB.LIB", c.library);
        ProgramResult result = RunKitsplay(folder.path(), {"/C", "/P", "PARTS\\LIB.LIB"});
        EXPECT_EQ(result.status, 1) << c.what;
        const std::string& out = result.output;
        EXPECT_EQ(out.substr(out.size() - c.message.size()), c.message) << c.what << "\n" << out;
    }
}

} // namespace
