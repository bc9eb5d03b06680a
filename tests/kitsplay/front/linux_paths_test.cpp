// The Linux build takes a user's own names and paths as typed: nothing is
// cut, the exact spelling wins over another letter case, and a new design is
// named as the library was typed.
#include <gtest/gtest.h>

#ifndef _WIN32

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "board_library.h"
#include "common/run_program.h"
#include "schematic_library.h"

namespace {

// A board library of one shape named after its place in the case's list:
// the design tells which library was read.
std::string LibraryOf(size_t index) {
    return BoardLibraryBytes(WholeShapeDescription("L" + std::to_string(index)));
}

struct PathCase {
    const char* what;
    std::vector<std::string> libraries; // in the folder; the k-th holds the shape Lk
    std::vector<std::string> folders;   // made empty
    std::string earlier;                // an earlier design, when not empty
    std::string arg;
    size_t read;          // the library that must have been read
    std::string design;   // where the design must land
    std::string console;  // the paths in the console, after the banner
    std::string absent{}; // a file that must not be made
};

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.what;
}

class LinuxPaths : public testing::TestWithParam<PathCase> {};

TEST_P(LinuxPaths, AreTakenAsTyped) {
    const PathCase& c = GetParam();
    TempFolder folder;
    for (size_t k = 0; k < c.libraries.size(); ++k)
        folder.Write(c.libraries[k], LibraryOf(k));
    for (const std::string& empty : c.folders)
        folder.Write(empty + "/.keep", "");
    if (!c.earlier.empty()) folder.Write(c.earlier, "earlier design\r\n");
    ProgramResult result = RunKitsplay(folder.path(), {"/B", c.arg});
    EXPECT_EQ(result.status, 0) << result.output << result.errors;
    EXPECT_EQ(result.output, kBanner + c.console + "Number of shapes decompiled is 1\r\n");
    EXPECT_EQ(result.errors, "");
    EXPECT_NE(folder.Read(c.design).find("*SL" + std::to_string(c.read) + "\r\n"),
              std::string::npos)
        << folder.Read(c.design);
    if (!c.absent.empty()) {
        EXPECT_FALSE(folder.Exists(c.absent));
    }
}

const std::string kLong76(76, 'f');
const std::string kPart(98, 'p'); // three of them and the name make 300 characters

INSTANTIATE_TEST_SUITE_P(
    Cases, LinuxPaths,
    testing::Values(
        PathCase{"a long name in a folder with a blank",
                 {"old parts/my_long_library_name.lib"},
                 {},
                 "",
                 "old parts/my_long_library_name.lib",
                 0,
                 "old parts/my_long_library_name.ddf",
                 "Opening  lib-file old parts/my_long_library_name.lib\r\n"
                 "Creating ddf-file old parts/my_long_library_name.ddf\r\n"},
        // Cut to eight characters the name would be the other library's.
        PathCase{"a name never cut into another's",
                 {"names/resistor.lib", "names/resistors.lib"},
                 {},
                 "",
                 "names/resistors.lib",
                 1,
                 "names/resistors.ddf",
                 "Opening  lib-file names/resistors.lib\r\n"
                 "Creating ddf-file names/resistors.ddf\r\n",
                 "names/resistor.ddf"},
        PathCase{"a folder never cut into its sibling",
                 {kLong76 + "/lib.lib", kLong76.substr(0, 65) + "/lib.lib"},
                 {},
                 "",
                 kLong76 + "/lib.lib",
                 0,
                 kLong76 + "/lib.ddf",
                 "Opening  lib-file " + kLong76 + "/lib.lib\r\nCreating ddf-file " + kLong76 +
                     "/lib.ddf\r\n",
                 kLong76.substr(0, 65) + "/lib.ddf"},
        PathCase{"a path of 300 characters",
                 {kPart + "/" + kPart + "/" + kPart + "/x.lib"},
                 {},
                 "",
                 kPart + "\\" + kPart + "/" + kPart + "/x.lib",
                 0,
                 kPart + "/" + kPart + "/" + kPart + "/x.ddf",
                 "Opening  lib-file " + kPart + "/" + kPart + "/" + kPart +
                     "/x.lib\r\nCreating ddf-file " + kPart + "/" + kPart + "/" + kPart +
                     "/x.ddf\r\n"},
        PathCase{"the exact spelling against another letter case",
                 {"case/lib.lib", "case/LIB.LIB"},
                 {},
                 "",
                 "case/lib.lib",
                 0,
                 "case/lib.ddf",
                 "Opening  lib-file case/lib.lib\r\nCreating ddf-file case/lib.ddf\r\n"},
        PathCase{"the other exact spelling",
                 {"case/lib.lib", "case/LIB.LIB"},
                 {},
                 "",
                 "case/LIB.LIB",
                 1,
                 "case/LIB.ddf",
                 "Opening  lib-file case/LIB.LIB\r\nCreating ddf-file case/LIB.ddf\r\n"},
        PathCase{"a folder spelled exactly beside an empty twin",
                 {"twin/Parts/LIB.lib"},
                 {"twin/PARTS"},
                 "",
                 "twin/Parts/LIB.lib",
                 0,
                 "twin/Parts/LIB.ddf",
                 "Opening  lib-file twin/Parts/LIB.lib\r\nCreating ddf-file twin/Parts/LIB.ddf\r\n",
                 "twin/PARTS/LIB.ddf"},
        // Not there as spelled: found whatever the case, as before.
        PathCase{"a bare name in the default folders",
                 {"pxlib/sample.lib"},
                 {"pcbs"},
                 "",
                 "sample",
                 0,
                 "pcbs/sample.ddf",
                 "Opening  lib-file PXLIB/sample.lib\r\nCreating ddf-file PCBS/sample.ddf\r\n"},
        PathCase{"an earlier design in another letter case keeps its name",
                 {"PXLIB/lib1.lib"},
                 {},
                 "PCBS/LIB1.DDF",
                 "lib1",
                 0,
                 "PCBS/LIB1.DDF",
                 "Opening  lib-file PXLIB/lib1.lib\r\nCreating ddf-file PCBS/lib1.ddf\r\n",
                 "PCBS/lib1.ddf"}),
    [](const testing::TestParamInfo<PathCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// A sheet is named as the library was typed, while the sheet records the
// argument upper-cased as always.
TEST(LinuxPathsSheet, ANewSheetKeepsTheSpellingTyped) {
    TempFolder folder;
    SchematicLibrary library;
    library.symbols.resize(1);
    library.symbols[0].name = "R";
    folder.Write("qllib/Basic.lib", BuildSchematicLibrary(library));
    folder.Write("sch/.keep", "");
    ProgramResult result = RunKitsplay(folder.path(), {"/C", "Basic"});
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("Opening library QLLIB/Basic.lib\r\n"
                                 "Creating sch-file SCH/Basic.sch\r\n"),
              std::string::npos)
        << result.output;
    EXPECT_NE(folder.Read("sch/Basic.sch").find("\r\n*R BASIC\r\n"), std::string::npos);
    EXPECT_FALSE(folder.Exists("sch/BASIC.sch"));
}

} // namespace

#endif
