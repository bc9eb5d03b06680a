#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_library.h"
#include "common/run_program.h"
#include "schematic_library.h"

// Libraries cut short by the end of the file at chosen points, run through the
// real program: the parts cut short are left out and named on standard error,
// the status is 2, and the design is byte for byte the design of a library
// that holds only the whole parts.

namespace {

struct Mode {
    const char* option;
    const char* library; // where a bare name is looked for
    const char* design;
    const char* shown_library; // written with "\\", as Shown takes a path
};
const Mode kBoard{"/B", "PXLIB/LIB.lib", "PCBS/LIB.ddf", "PXLIB\\LIB.lib"};
const Mode kSchematic{"/C", "QLLIB/LIB.lib", "SCH/LIB.sch", "QLLIB\\LIB.lib"};

struct Outcome {
    ProgramResult result;
    std::string design;
    bool design_exists;
};

Outcome RunLibrary(const Mode& mode, const std::string& library, bool place) {
    TempFolder folder;
    folder.Write(mode.library, library);
    folder.Write(std::string(mode.design).substr(0, std::string(mode.design).find('/')) + "/.keep",
                 "");
    std::vector<std::string> args = {mode.option, "LIB"};
    if (place) args.insert(args.begin() + 1, "/P");
    Outcome outcome{RunKitsplay(folder.path(), args), folder.Read(mode.design),
                    folder.Exists(mode.design)};
    return outcome;
}

std::string LeftOut(const Mode& mode, const std::string& name) {
    return "kitsplay: " + Shown(mode.shown_library) + ": " + name +
           ": cut short by the end of the file; left out\n";
}

struct CutCase {
    const char* what;
    size_t length;                // the library is cut to this many bytes
    std::string whole;            // the library of the whole parts alone
    std::vector<std::string> cut; // the parts left out, in library order
};

// Runs the cut library and the library of its whole parts, without and with
// placement, and compares everything the user sees.
void Check(const Mode& mode, const std::string& library, const CutCase& c) {
    for (const bool place : {false, true}) {
        const Outcome cut = RunLibrary(mode, library.substr(0, c.length), place);
        const Outcome whole = RunLibrary(mode, c.whole, place);
        const std::string what = std::string(c.what) + (place ? " /P" : "");
        std::string errors;
        for (const std::string& name : c.cut)
            errors += LeftOut(mode, name);
        EXPECT_EQ(cut.result.status, c.cut.empty() ? 0 : 2) << what;
        EXPECT_EQ(whole.result.status, 0) << what;
        EXPECT_EQ(cut.result.errors, ErrorLines(errors)) << what;
        EXPECT_EQ(cut.result.output, whole.result.output) << what;
        EXPECT_TRUE(cut.design_exists) << what;
        EXPECT_EQ(cut.design, whole.design) << what;
    }
}

// Three shapes; the texts follow the directory in order, so the last one,
// C, ends the file.
std::string BoardShape(const std::string& name, const std::string& mark) {
    return "shape " + name + "\nheader " + name + "-HEAD\nheader 0 0 0 0 0 100\nheader 0.000000\n" +
           "outline -" + mark + " -" + mark + " " + mark + " -" + mark + "\noutline " + mark + " " +
           mark + " -" + mark + " " + mark + "\npad 0 1 ffffffff -" + mark + " 0 1\npad 0 1 " +
           "ffffffff " + mark + " 0 2\narc 0 0 " + mark + " 0 5760\nattr VALUE=" + name + "\n";
}

TEST(WholeParts, BoardLibrariesCutShort) {
    const std::string a = BoardShape("A", "100"), b = BoardShape("B", "200"),
                      c = BoardShape("C", "300");
    const std::string library = BoardLibraryBytes(a + b + c);
    const auto in_c = [&](const std::string& text) { return library.rfind(text); };
    const std::string ab = BoardLibraryBytes(a + b), only_a = BoardLibraryBytes(a);
    // The library of A and B with C ending where the cut ends it.
    const std::string c_without_attributes =
        BoardLibraryBytes(a + b + "shape C\nbytes " +
                          "C-HEAD\\r\\n0 0 0 0 0 100\\r\\n0.000000\\r\\n-300,-300,300,-300,\\r\\n"
                          "300,300,-300,300;\\r\\n0,1,ffffffff,-300,0,1,\\r\\n0,1,ffffffff,300,0,"
                          "2,\\r\\n;\\r\\n0,0,300,0,5760\\r\\n;\\r\\n\n");
    const CutCase cases[] = {
        {"inside a header line", in_c("C-HEAD") + 3, ab, {"C"}},
        {"after the header lines", in_c("-300,-300"), ab, {"C"}},
        {"inside the outline", in_c("300,300,-300") + 5, ab, {"C"}},
        {"inside a pad line", in_c("ffffffff,300") + 4, ab, {"C"}},
        {"before the pads' closing line", in_c(";\r\n0,0,300"), ab, {"C"}},
        {"inside the arc line", in_c("0,0,300,0") + 6, ab, {"C"}},
        {"inside the arcs' closing line end", in_c(";\r\nVALUE=C") + 2, ab, {"C"}},
        {"where the attribute section begins", in_c("VALUE=C"), c_without_attributes, {}},
        {"inside the attribute line", in_c("VALUE=C") + 3, ab, {"C"}},
        {"inside the second shape: the third lies past the end",
         library.rfind("B-HEAD") + 1,
         only_a,
         {"B", "C"}},
        {"the whole library", library.size(), library, {}},
    };
    for (const CutCase& c : cases)
        Check(kBoard, library, c);
}

// Symbols whose attribute texts lie in the head's unread bytes 12 to 25, so
// that a cut among the records leaves the texts whole: name "REF" and value
// "U?" at offset 0 of areas at 12 and 17.
std::string SymbolsWithHeadTexts(std::vector<SchematicSymbol> symbols) {
    SchematicLibrary library;
    library.name_area_offset = 12;
    library.value_area_offset = 17;
    for (SchematicSymbol& symbol : symbols)
        for (SchematicAttribute& attribute : symbol.attributes) {
            attribute.name_offset = 0;
            attribute.value_offset = 0;
        }
    library.symbols = std::move(symbols);
    std::string bytes = BuildSchematicLibrary(library);
    bytes.replace(12, 9, "REF\r\nU?\r\n");
    return bytes;
}

SchematicSymbol Symbol(const std::string& name, int16_t base) {
    SchematicSymbol symbol;
    symbol.name = name;
    symbol.x_extent = static_cast<int16_t>(base + 100);
    symbol.y_extent = static_cast<int16_t>(base + 50);
    symbol.points = {{0, 0}, {base, 10}};
    symbol.four_values = {{0, 25, 1, 0}, {base, 25, 2, 2}};
    symbol.eight_values = {{{1, 2, base, 4, 5}, 6, 7, 8}};
    symbol.attributes = {{{base, 60, 0, 0, 1}, 1, 0, "", "", {}, {}}};
    return symbol;
}

TEST(WholeParts, SchematicRecordsCutShort) {
    const SchematicSymbol one = Symbol("ONE", 100), two = Symbol("TWO", 200),
                          last = Symbol("LAST", 300);
    const std::string library = SymbolsWithHeadTexts({one, two, last});
    // The records follow the directory of three entries and its end mark;
    // each is 12 + 2 * 4 + 2 * 6 + 13 + 16 = 61 bytes.
    const size_t last_record = 34 + 4 * 22 + 2 * 61;
    ASSERT_EQ(library.size(), last_record + 61);
    const std::string one_two = SymbolsWithHeadTexts({one, two});
    const CutCase cases[] = {
        {"inside the fixed fields", last_record + 5, one_two, {"LAST"}},
        {"after the fixed fields", last_record + 12, one_two, {"LAST"}},
        {"inside the points", last_record + 12 + 6, one_two, {"LAST"}},
        {"inside the four-value records", last_record + 20 + 7, one_two, {"LAST"}},
        {"inside the eight-value record", last_record + 32 + 12, one_two, {"LAST"}},
        {"inside the attribute record", last_record + 45 + 15, one_two, {"LAST"}},
        {"inside the second record: the third lies past the end",
         last_record - 40,
         SymbolsWithHeadTexts({one}),
         {"TWO", "LAST"}},
        {"the whole library", library.size(), library, {}},
    };
    for (const CutCase& c : cases)
        Check(kSchematic, library, c);
}

TEST(WholeParts, SchematicTextsCutShort) {
    // The builder's layout: records, then the name area "REF\r\n", then the
    // value area "10k\r\n100n\r\n", which ends the file.
    SchematicSymbol one = Symbol("ONE", 100), two = Symbol("TWO", 200);
    one.attributes[0].name = two.attributes[0].name = "REF";
    one.attributes[0].value = "10k";
    two.attributes[0].value = "100n";
    const std::string library = BuildSchematicLibrary({"Tessaron LIB", {one, two}, "", "", {}, {}});
    const size_t values = library.size() - 11;
    ASSERT_EQ(library.substr(values), "10k\r\n100n\r\n");
    const std::string only_one = BuildSchematicLibrary({"Tessaron LIB", {one}, "", "", {}, {}});
    const CutCase cases[] = {
        {"inside the second value", values + 7, only_one, {"TWO"}},
        {"after the second value's last letter", values + 9, only_one, {"TWO"}},
        {"inside the first value", values + 1, BuildSchematicLibrary({}), {"ONE", "TWO"}},
        {"inside the name area", values - 3, BuildSchematicLibrary({}), {"ONE", "TWO"}},
        {"after the second value's white space", values + 10, library, {}},
    };
    for (const CutCase& c : cases)
        Check(kSchematic, library, c);
}

TEST(WholeParts, DirectoriesCutShortFailAsBefore) {
    const struct {
        const Mode& mode;
        std::string library;
        std::string message;
    } cases[] = {
        {kBoard, BoardLibraryBytes(BoardShape("A", "100")).substr(0, 31),
         Shown("Error reading PXLIB\\LIB.lib\r\n")},
        {kSchematic, SymbolsWithHeadTexts({Symbol("ONE", 100)}).substr(0, 50),
         "Error in reading library.\r\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunLibrary(c.mode, c.library, true);
        EXPECT_EQ(outcome.result.status, 1) << c.mode.option;
        EXPECT_EQ(outcome.result.errors, "") << c.mode.option;
        const std::string& output = outcome.result.output;
        EXPECT_EQ(output.substr(output.size() - std::string(c.message).size()), c.message)
            << output;
        EXPECT_FALSE(outcome.design_exists) << c.mode.option;
    }
}

} // namespace
