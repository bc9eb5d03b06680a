// Every refusal says why: the console texts stay on standard output as they
// are, and one line more on standard error gives the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "board_library.h"
#include "common/run_program.h"
#include "model/paths.h"
#include "schematic_library.h"

namespace {

// Each part gets a line and a name of its own, S0 up to S<count-1>, so the libraries differ in
// nothing but their count. Shapes(1500) is one part over the limit of 1499, while Shapes(1) stays
// well under it and leaves the refusal to come from the design.
std::string Shapes(int count) {
    std::string description;
    for (int i = 0; i < count; ++i)
        description += "shape S" + std::to_string(i) + "\n";
    return BoardLibraryBytes(description);
}

// The schematic twin of Shapes: resize makes the symbols and the loop sets only their names,
// leaving the other members as constructed.
std::string Symbols(int count) {
    SchematicLibrary library;
    library.symbols.resize(count);
    for (int i = 0; i < count; ++i)
        library.symbols[i].name = "S" + std::to_string(i);
    return BuildSchematicLibrary(library);
}

// Describes one refused run. There is no field for the exit status because the test expects 1 from
// every case, so a run that succeeds does not fit in this table.
struct ReasonCase {
    const char* name;
    // An empty .keep is how a case makes a folder exist. PCBS/LIB.ddf/.keep goes further and turns
    // the design's own name into a folder.
    std::vector<std::pair<std::string, std::string>> files; // path in the folder, bytes
    std::vector<std::string> args;
    std::string output; // standard output after the banner, exactly as without the reason
    std::string errors; // standard error
};

// googletest finds this overload through the argument type and uses it in failure messages. Only
// the arguments are printed, since the files of one case hold about a megabyte.
void PrintTo(const ReasonCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.args);
}

class RefusalReasons : public testing::TestWithParam<ReasonCase> {};

// Both streams are compared whole, so a reason that strays into standard output fails the case
// just as a missing one does. The checks are all EXPECT, so one bad run shows its status and both
// texts together.
TEST_P(RefusalReasons, GoToStandardErrorAfterTheConsoleText) {
    const ReasonCase& c = GetParam();
    TempFolder folder;
    for (const auto& file : c.files)
        folder.Write(file.first, file.second);
    ProgramResult result = RunKitsplay(folder.path(), c.args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, kBanner + c.output);
    EXPECT_EQ(result.errors, ErrorLines(c.errors));
}

// Starts with the colon because each use puts the program name and the library's path in front.
// The 1500 in the text must match the count given to Shapes and Symbols.
const std::string kTooManyShapes = ": a library holds at most 1499 parts; this one holds 1500\n";

// Each case provides what the run needs up to its refusal: TooManyShapes makes PCBS so that a
// missing design folder cannot be the reason, and NoSuchLibrary makes PXLIB so that only the file
// is missing. SetupLineWithoutLineEnd expects two reasons, because the unread DDFPA line is
// reported without ending the run and the missing library then ends it. The name field becomes
// part of the test's name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalReasons,
    testing::Values(
        ReasonCase{"ModeNotFirst",
                   {},
                   {"/P", "/B", "LIB"},
                   "",
                   "kitsplay: the mode, /B or /C, must be the first argument\n"},
        ReasonCase{"NoSuchLibrary",
                   {{"PXLIB/.keep", ""}},
                   {"/B", "LIB"},
                   Shown("Opening  lib-file PXLIB\\LIB.lib\r\nCannot open PXLIB\\LIB.lib\r\n"),
                   Shown("kitsplay: PXLIB\\LIB.lib: No such file or directory\n")},
        ReasonCase{"TooManyShapes",
                   {{"PXLIB/LIB.lib", Shapes(1500)}, {"PCBS/.keep", ""}},
                   {"/B", "LIB"},
                   Shown("Opening  lib-file PXLIB\\LIB.lib\r\nCreating ddf-file PCBS\\LIB.ddf\r\n"
                         "Error reading PXLIB\\LIB.lib\r\n"),
                   Shown("kitsplay: PXLIB\\LIB.lib") + kTooManyShapes},
        ReasonCase{"TooManySymbols",
                   {{"QLLIB/LIB.lib", Symbols(1500)}, {"SCH/.keep", ""}},
                   {"/C", "LIB"},
                   Shown("Opening library QLLIB\\LIB.lib\r\nCreating sch-file SCH\\LIB.sch\r\n"
                         "Error in reading library.\r\n"),
                   Shown("kitsplay: QLLIB\\LIB.lib") + kTooManyShapes},
        ReasonCase{"EarlierDesignIsAFolder",
                   {{"PXLIB/LIB.lib", Shapes(1)}, {"PCBS/LIB.ddf/.keep", ""}},
                   {"/B", "LIB"},
                   Shown("Opening  lib-file PXLIB\\LIB.lib\r\nCreating ddf-file PCBS\\LIB.ddf\r\n"
                         "Cannot create PCBS\\LIB.ddf.\r\n"),
                   Shown("kitsplay: PCBS\\LIB.ddf: it is a folder\n")},
        ReasonCase{"LibraryIsTheDesign",
                   {{"PCBS/LIB.DDF", Shapes(1)}},
                   {"/B", "PCBS\\LIB.DDF"},
                   Shown("Opening  lib-file PCBS\\LIB.DDF\r\nCreating ddf-file PCBS\\LIB.ddf\r\n"
                         "Cannot create PCBS\\LIB.ddf.\r\n"),
                   Shown("kitsplay: PCBS\\LIB.ddf: it is the library being read\n")},
        // What a DOS editor writes when the last line is typed and saved at
        // once: no line end, a Ctrl-Z; the line is not read, as before.
        ReasonCase{"SetupLineWithoutLineEnd",
                   {{"PLEXR.SET", "LIBPA=PXLIB\r\nDDFPA=OUT\x1a"}, {"PXLIB/.keep", ""}},
                   {"/B", "LIB"},
                   Shown("Reading PLEXR.SET.\r\n\r\nOpening  lib-file PXLIB\\LIB.lib\r\n"
                         "Cannot open PXLIB\\LIB.lib\r\n"),
                   Shown("kitsplay: PLEXR.SET: the line of DDFPA is not read: no line end follows "
                         "it\nkitsplay: PXLIB\\LIB.lib: No such file or directory\n")},
        ReasonCase{
            "SetupValueTooLongForAFolder",
            {{"PLEXR.SET", "LIBPA=" + std::string(1 << 20, 'D') + "\r\n"}},
            {"/B", "LIB1"},
            ByBuild("Reading PLEXR.SET.\r\n\r\n\r\nPath of LIB1 longer than 80 characters.\r\n",
                    "Reading PLEXR.SET.\r\n\r\n"),
            "kitsplay: PLEXR.SET: the LIBPA value is too long to be a folder (more than " +
                std::to_string(kSetupFolderMax) + " characters)\n"}),
    [](const testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.name); });

#ifndef _WIN32
// On Linux a missing folder is named; the Windows build gives the system's
// words for it.
TEST(RefusalReasonsOnLinux, AMissingFolderIsNamed) {
    TempFolder folder;
    ProgramResult result = RunKitsplay(folder.path(), {"/B", "LIB"});
    EXPECT_EQ(result.output,
              kBanner + "Opening  lib-file PXLIB/LIB.lib\r\nCannot open PXLIB/LIB.lib\r\n");
    EXPECT_EQ(result.errors, "kitsplay: PXLIB/LIB.lib: the folder PXLIB does not exist\n");
    // Writing the library makes PXLIB too, while PCBS stays missing. The second run therefore gets
    // past the opening and stops at the design, so one test covers both folders.
    folder.Write("PXLIB/LIB.lib", BoardLibraryBytes(WholeShapeDescription("A")));
    result = RunKitsplay(folder.path(), {"/B", "LIB"});
    EXPECT_EQ(result.output, kBanner + "Opening  lib-file PXLIB/LIB.lib\r\n"
                                       "Creating ddf-file PCBS/LIB.ddf\r\n"
                                       "Cannot create PCBS/LIB.ddf.\r\n");
    EXPECT_EQ(result.errors, "kitsplay: PCBS/LIB.ddf: the folder PCBS does not exist\n");
    EXPECT_EQ(result.status, 1);
}

// A run already at work on the design holds its temporary file.
TEST(RefusalReasonsOnLinux, AReadOnlyEarlierDesign) {
    TempFolder folder;
    folder.Write("PXLIB/LIB.lib", BoardLibraryBytes(WholeShapeDescription("A")));
    folder.Write("PCBS/LIB.ddf", "earlier");
    // By default this call replaces the whole mode, so no write bit is left for anybody. The
    // library and both folders are in place, which leaves the read-only design as the one
    // obstacle.
    std::filesystem::permissions(folder.File("PCBS/LIB.ddf"), std::filesystem::perms::owner_read);
    ProgramResult result = RunKitsplay(folder.path(), {"/B", "LIB"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "kitsplay: PCBS/LIB.ddf: it is read-only\n");
    // PCBS itself stays writable, and Linux lets a rename replace a read-only file in such a
    // folder. The old contents show that the refusal left the earlier design in place.
    EXPECT_EQ(folder.Read("PCBS/LIB.ddf"), "earlier");
}
#endif

} // namespace
