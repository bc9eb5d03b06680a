/*
 * Runs the kitsview command inside the test process and checks its status, its two output streams
 * and the files it leaves. Tests that need files fill a scratch folder of their own with golden
 * pages or short made-up texts, pass paths in it to Kitsview and then compare bytes, messages or
 * the folder's list of names. No state is shared between tests. Where several commands run in one
 * folder, the files are compared after the last of them, so damage done by an earlier command
 * still shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kitsview/command.h"
#include "scratch_folder.h"

namespace {

// Kitsview fills this by position, so the order of the fields matters.
struct Outcome {
    int status;
    std::string out, err;
};

// String streams take the place of standard output and standard error, which lets a test check
// that a message went to the right one and that the other stayed empty.
Outcome Kitsview(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunKitsview(args, out, err);
    return {status, out.str(), err.str()};
}

// The names in a folder, sorted, with blanks between: a stand-in left
// behind shows here.
std::string FolderNames(const ScratchFolder& folder) {
    // directory_iterator gives entries in no set order, so the names are sorted before they are
    // compared with a fixed text. The order is by byte value: capitals come before small letters.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder / ""))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

// Every golden design and sheet of kitsplay, drawn; the expected pictures
// are tests/kitsview/golden/<page>.svg. After an intended change to a
// picture, regenerate them with
//   build/native/bin/kitsview tests/kitsplay/<folder>/golden/<page> <svg>
TEST(KitsviewCommand, DrawsEveryGoldenPageAsItsGoldenPicture) {
    const char* const pages[] = {"board/golden/small_placed.ddf", "board/golden/small_unplaced.ddf",
                                 "schematic/golden/demo.sch", "schematic/golden/demo_placed.sch"};
    for (const std::string page : pages) {
        // Only the last part of the path is kept, because the scratch folder has no subfolders:
        // "board/golden/small_placed.ddf" becomes "small_placed.ddf", and its golden picture is
        // "small_placed.ddf.svg".
        const std::string name = std::filesystem::path(page).filename().string();
        ScratchFolder folder;
        WriteBytes(folder / name, GoldenPage(page));
        const Outcome run = Kitsview({folder / name, folder / "picture.svg"});
        EXPECT_EQ(run.status, 0) << page << ": " << run.err;
        EXPECT_EQ(run.err, "");
        const std::string golden =
            ReadBytes(std::string(KITSVIEW_TEST_DATA) + "/golden/" + name + ".svg");
        // Stops here when there is nothing to compare with, so a missing golden picture is not
        // reported as a wrong drawing.
        ASSERT_FALSE(golden.empty()) << name << ".svg is missing";
        // Compared inside EXPECT_TRUE so that a mismatch prints the page's name and not two whole
        // pictures.
        EXPECT_TRUE(ReadBytes(folder / "picture.svg") == golden) << page << " drew another picture";
    }
}

TEST(KitsviewCommand, PictureGoesBesideThePageByDefault) {
    ScratchFolder folder;
    WriteBytes(folder / "BOARD.DDF", GoldenPage("board/golden/small_placed.ddf"));
    // With one argument the picture's name comes from the page's: the ending is replaced by ".svg"
    // and the rest keeps its letter case, so BOARD.DDF gives BOARD.svg.
    const Outcome run = Kitsview({folder / "BOARD.DDF"});
    EXPECT_EQ(run.status, 0) << run.err;
    // `/` binds tighter than `+`, so each path is joined first and then put into the message.
    EXPECT_NE(run.out.find("written to " + folder / "BOARD.svg" + " (3 parts, 3 placed)"),
              std::string::npos)
        << run.out;
    EXPECT_NE(ReadBytes(folder / "BOARD.svg").find("<svg "), std::string::npos);
}

// kitsview finds a page the way kitsplay finds its files, so a path typed
// in another letter case, or with `\` for `/`, opens the design kitsplay
// wrote; an exact spelling wins over a twin in another case.
TEST(KitsviewCommand, FindsThePageByKitsplaysPathRules) {
#ifdef _WIN32
    GTEST_SKIP() << "names that differ only in letter case are one name on Windows";
#else
    ScratchFolder folder;
    std::filesystem::create_directories(folder / "PCBS");
    WriteBytes(folder / "PCBS/LIB1.ddf", GoldenPage("board/golden/small_placed.ddf"));
    // Folder, name and ending all differ in case from what is on disk. The picture must take the
    // spelling that was found, PCBS/LIB1, and not the one typed.
    const Outcome typed = Kitsview({folder / "pcbs\\lib1.DDF"});
    EXPECT_EQ(typed.status, 0) << typed.err;
    EXPECT_NE(typed.out.find("written to " + folder / "PCBS/LIB1.svg"), std::string::npos)
        << typed.out;
    EXPECT_NE(ReadBytes(folder / "PCBS/LIB1.svg").find("<svg "), std::string::npos);

    // The twin holds a sheet while LIB1.ddf holds a board, so the counts in the message tell which
    // was opened: 4 parts with 0 placed is the sheet, 3 parts with 3 placed would be the board.
    WriteBytes(folder / "PCBS/lib1.ddf", GoldenPage("schematic/golden/demo.sch"));
    const Outcome exact = Kitsview({folder / "PCBS/lib1.ddf", folder / "exact.svg"});
    EXPECT_EQ(exact.status, 0) << exact.err;
    EXPECT_NE(exact.out.find("(4 parts, 0 placed)"), std::string::npos)
        << "not the sheet: " << exact.out;

    const Outcome missing = Kitsview({folder / "pcbs/none.ddf"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.ddf"), std::string::npos) << missing.err;
#endif
}

TEST(KitsviewCommand, RefusesWithStatusOneAndKeepsTheOldPicture) {
    ScratchFolder folder;
    const std::string sheet = GoldenPage("schematic/golden/demo_placed.sch");
    WriteBytes(folder / "GOOD.sch", sheet);
    // A valid page whose own name ends in ".svg": given alone, its default picture would be the
    // page itself.
    WriteBytes(folder / "PAGE.svg", sheet);
    WriteBytes(folder / "CUT.sch", sheet.substr(0, sheet.size() / 2));
    WriteBytes(folder / "old.svg", "old picture");
    // Two folders with file-like names, one used as the page and one as the picture.
    std::filesystem::create_directory(folder / "FOLDER.sch");
    std::filesystem::create_directory(folder / "folder.svg");
    struct Case {
        std::vector<std::string> args;
        // The start of the expected error text. Where the rest depends on the system or is long,
        // as with "cannot open " or the usage, the row gives only the beginning.
        std::string message;
    };
    const Case cases[] = {
        {{}, "usage: kitsview"},
        {{folder / "GOOD.sch", folder / "old.svg", "extra"}, "usage: kitsview"},
        {{"--catalog", folder / "GOOD.sch"}, "usage: kitsview"},
        {{"--pictures", folder / "GOOD.sch"}, "usage: kitsview"},
        {{folder / "MISSING.sch", folder / "old.svg"},
         "kitsview: cannot open " + folder / "MISSING.sch" + "\n"},
        {{folder / "FOLDER.sch", folder / "old.svg"}, "kitsview: cannot open "},
        {{folder / "CUT.sch", folder / "old.svg"},
         "kitsview: " + folder / "CUT.sch" + ": line 17: the file ends in the middle of a line\n"},
        {{folder / "PAGE.svg"},
         "kitsview: the picture would overwrite the page " + folder / "PAGE.svg" + "\n"},
        {{folder / "GOOD.sch", folder / "no such folder/x.svg"}, "kitsview: cannot write "},
        {{folder / "GOOD.sch", folder / "folder.svg"},
         "kitsview: " + folder / "folder.svg" + " is not a file; it is left as it is\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Kitsview(c.args);
        EXPECT_EQ(run.status, 1) << c.message;
        // A refused command says nothing on standard output.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.message.size()), c.message);
    }
    EXPECT_EQ(ReadBytes(folder / "old.svg"), "old picture");
    EXPECT_EQ(ReadBytes(folder / "GOOD.sch"), sheet);
    EXPECT_EQ(ReadBytes(folder / "PAGE.svg"), sheet);
    // Besides the unchanged contents above, no extra name may appear, such as a half-written
    // picture from one of the failed runs.
    EXPECT_EQ(FolderNames(folder), "CUT.sch FOLDER.sch GOOD.sch PAGE.svg folder.svg old.svg");
}

// Only a name ending in ".svg" (".html" or ".htm" for a catalog) is ever
// written, and the check comes before anything is read: a second design
// picked up by a wildcard, a library, a note or the stand-in name of
// earlier releases is left as it is.
TEST(KitsviewCommand, WritesNothingButANamedPictureOrCatalog) {
    ScratchFolder folder;
    const std::string board = GoldenPage("board/golden/small_placed.ddf");
    const std::string sheet = GoldenPage("schematic/golden/demo_placed.sch");
    // A.ddf is the page most rows draw; the others are possible victims, each with contents of its
    // own so that an overwrite can be seen. B.ddf is the board with a word added, which tells it
    // from a copy of A.ddf.
    WriteBytes(folder / "A.ddf", board);
    WriteBytes(folder / "B.ddf", board + "changed");
    WriteBytes(folder / "keep.lib", "a library");
    WriteBytes(folder / "notes", "notes");
    WriteBytes(folder / "notes.tmp", "more notes");
    WriteBytes(folder / "x.svg.tmp", sheet);
    // The target is the last name in each row. Each mode takes only its own endings: p.svg is
    // refused for a catalog and page.html for a picture.
    const char* const refused[][3] = {
        {"A.ddf", "B.ddf", nullptr},     {"A.ddf", "keep.lib", nullptr},
        {"A.ddf", "notes", nullptr},     {"A.ddf", "notes.tmp", nullptr},
        {"A.ddf", "x.svg.tmp", nullptr}, {"--catalog", "A.ddf", "B.ddf"},
        {"--catalog", "A.ddf", "p.svg"}, {"--catalog", "A.ddf", "notes"},
        {"A.ddf", "page.html", nullptr},
    };
    // Options as they are, names in the folder; a null ends a short line.
    const auto command_line = [&folder](const char* const(&args)[3]) {
        // {"A.ddf", "notes", nullptr} becomes two paths in the folder, while "--catalog" is passed
        // on unchanged because it starts with a dash.
        std::vector<std::string> line;
        for (const char* arg : args)
            if (arg) line.push_back(arg[0] == '-' ? std::string(arg) : folder / arg);
        return line;
    };
    for (const auto& args : refused) {
        const std::vector<std::string> line = command_line(args);
        const Outcome run = Kitsview(line);
        EXPECT_EQ(run.status, 1) << line.back();
        // The text stops at the dot because the endings named after it differ between pictures and
        // catalogs.
        EXPECT_NE(run.err.find("name must end in ."), std::string::npos) << run.err;
    }
    // The letter case of the ending does not matter for the target. The first row also shows that
    // the page itself may have any ending: x.svg.tmp is read as a sheet, and it must still hold
    // that sheet afterwards.
    const char* const drawn[][3] = {
        {"x.svg.tmp", "x.svg", nullptr}, {"A.ddf", "A.SVG", nullptr},
        {"A.ddf", "c.Svg", nullptr},     {"--catalog", "A.ddf", "A.html"},
        {"--catalog", "A.ddf", "B.HTM"},
    };
    for (const auto& args : drawn) {
        const std::vector<std::string> line = command_line(args);
        const Outcome run = Kitsview(line);
        EXPECT_EQ(run.status, 0) << line.back() << ": " << run.err;
    }
    EXPECT_EQ(ReadBytes(folder / "B.ddf"), board + "changed");
    EXPECT_EQ(ReadBytes(folder / "keep.lib"), "a library");
    EXPECT_EQ(ReadBytes(folder / "notes"), "notes");
    EXPECT_EQ(ReadBytes(folder / "notes.tmp"), "more notes");
    EXPECT_EQ(ReadBytes(folder / "x.svg.tmp"), sheet);
    // The five drawn files have joined the six that were there at the start. The refused targets
    // that did not exist, p.svg and page.html, must not have been created.
    EXPECT_EQ(FolderNames(folder), "A.SVG A.ddf A.html B.HTM B.ddf c.Svg keep.lib notes notes.tmp "
                                   "x.svg x.svg.tmp");
}

TEST(KitsviewCommand, HelpAndVersionGoToStandardOutput) {
    for (const char* option : {"--help", "-h"}) {
        const Outcome run = Kitsview({option});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // rfind with position 0 can match only at the very start, so this checks that the output
        // begins with the usage and lets more text follow.
        EXPECT_EQ(run.out.rfind("usage: kitsview <design.ddf | sheet.sch> [<picture.svg>]\n"
                                "       kitsview --catalog <design.ddf | sheet.sch> "
                                "<catalog.html>\n",
                                0),
                  0u)
            << run.out;
    }
    const Outcome run = Kitsview({"--version"});
    EXPECT_EQ(run.status, 0);
    // The whole output is compared, so this line has to change together with the version number.
    EXPECT_EQ(run.out, "kitsview 5.62\n");
}

// The catalog holds every part once, in the page's order, and nothing it
// would have to fetch.
TEST(KitsviewCommand, CatalogShowsEveryPartInThePagesOrder) {
    ScratchFolder folder;
    WriteBytes(folder / "demo.sch", GoldenPage("schematic/golden/demo_placed.sch"));
    const Outcome run = Kitsview({"--catalog", folder / "demo.sch", folder / "demo.html"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Catalog of " + folder / "demo.sch" + " written to " + folder / "demo.html" +
                           " (4 parts)\n");
    const std::string html = ReadBytes(folder / "demo.html");
    std::string order;
    // The marker is 15 characters long, so a name starts at at + 15 and runs to the next quote.
    // With at = 100 and the name RES, the quote is at 118 and the length is 118 - 100 - 15 = 3.
    // Searching on from at + 1 finds the next item.
    for (std::size_t at = html.find("<li data-name=\""); at != std::string::npos;
         at = html.find("<li data-name=\"", at + 1))
        order += html.substr(at + 15, html.find('"', at + 15) - at - 15) + " ";
    EXPECT_EQ(order, "RES CAP ABCDEFGHIJKLM EMPTY ");
    // The size is the box's width by its height: (0, 0) to (200, 50) gives 200 by 50. A part with
    // nothing drawn must show a box of zeros.
    EXPECT_NE(html.find(">2 pins &#183; 200 &#215; 50, (0, 0) to (200, 50)<"), std::string::npos);
    EXPECT_NE(html.find(">0 pins &#183; 0 &#215; 0, (0, 0) to (0, 0)<"), std::string::npos);
    // These are searched for in the whole text, so even a namespace address in an embedded picture
    // would fail the test.
    for (const char* fetch : {"src=", "href=", "url(", "@import", "http:", "https:"})
        EXPECT_EQ(html.find(fetch), std::string::npos) << fetch;
}

} // namespace
