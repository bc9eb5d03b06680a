/*
 * Runs the kitsview command inside the test process and checks its status, its two output texts
 * and the picture files it leaves. Kitsview collects the texts in string streams, while pages and
 * pictures are real files in a ScratchFolder, so the golden files are only read. The tests cover
 * drawing against golden pictures, the default picture name, refusals that must leave existing
 * files alone, and the help text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "command.h"
#include "scratch_folder.h"

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// The arguments leave out the program name, so an empty list stands for a call without arguments.
Outcome Kitsview(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunKitsview(args, out, err);
    return {status, out.str(), err.str()};
}

// Every golden design and sheet of kitsplay, drawn; the expected pictures
// are tests/kitsview/golden/<page>.svg. After an intended change to a
// picture, regenerate them with
//   build/native/bin/kitsview tests/kitsplay/<folder>/golden/<page> <svg>
TEST(KitsviewCommand, DrawsEveryGoldenPageAsItsGoldenPicture) {
    const char* const pages[] = {"board/golden/small_placed.ddf", "board/golden/small_unplaced.ddf",
                                 "schematic/golden/demo.sch", "schematic/golden/demo_placed.sch"};
    for (const std::string page : pages) {
        // The golden picture is found by the bare file name with its extension kept:
        // board/golden/small_placed.ddf is compared with small_placed.ddf.svg.
        const std::string name = std::filesystem::path(page).filename().string();
        ScratchFolder folder;
        WriteBytes(folder / name, GoldenPage(page));
        const Outcome run = Kitsview({folder / name, folder / "picture.svg"});
        EXPECT_EQ(run.status, 0) << page << ": " << run.err;
        EXPECT_EQ(run.err, "");
        const std::string golden =
            ReadBytes(std::string(KITSVIEW_TEST_DATA) + "/golden/" + name + ".svg");
        // Without this stop, an empty golden and an empty picture would compare as equal.
        ASSERT_FALSE(golden.empty()) << name << ".svg is missing";
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both pictures in full on a
        // mismatch.
        EXPECT_TRUE(ReadBytes(folder / "picture.svg") == golden) << page << " drew another picture";
    }
}

TEST(KitsviewCommand, PictureGoesBesideThePageByDefault) {
    ScratchFolder folder;
    WriteBytes(folder / "BOARD.DDF", GoldenPage("board/golden/small_placed.ddf"));
    const Outcome run = Kitsview({folder / "BOARD.DDF"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The extension is replaced, not extended: BOARD.DDF gives BOARD.svg. The / binds tighter than
    // +, so the path is complete before it is joined to the text.
    EXPECT_NE(run.out.find("written to " + folder / "BOARD.svg" + " (3 of 3 parts placed)"),
              std::string::npos)
        << run.out;
    EXPECT_NE(ReadBytes(folder / "BOARD.svg").find("<svg "), std::string::npos);
}

TEST(KitsviewCommand, RefusesWithStatusOneAndKeepsTheOldPicture) {
    ScratchFolder folder;
    const std::string sheet = GoldenPage("schematic/golden/demo_placed.sch");
    WriteBytes(folder / "GOOD.sch", sheet);
    WriteBytes(folder / "CUT.sch", sheet.substr(0, sheet.size() / 2));
    WriteBytes(folder / "old.svg", "old picture");
    std::filesystem::create_directory(folder / "FOLDER.sch");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Messages are compared as beginnings only. Those that end in a line break fix the whole first
    // line; the others leave the rest open, such as the reason why a folder cannot be opened.
    const Case cases[] = {
        {{}, "usage: kitsview"},
        {{folder / "GOOD.sch", folder / "old.svg", "extra"}, "usage: kitsview"},
        {{folder / "MISSING.sch", folder / "old.svg"},
         "kitsview: cannot open " + folder / "MISSING.sch" + "\n"},
        {{folder / "FOLDER.sch", folder / "old.svg"}, "kitsview: cannot open "},
        {{folder / "CUT.sch", folder / "old.svg"},
         "kitsview: " + folder / "CUT.sch" + ": line 17: the file ends in the middle of a line\n"},
        {{folder / "GOOD.sch", folder / "GOOD.sch"},
         "kitsview: the picture would overwrite the page " + folder / "GOOD.sch" + "\n"},
        {{folder / "GOOD.sch", folder / "no such folder/x.svg"}, "kitsview: cannot write "},
    };
    for (const Case& c : cases) {
        const Outcome run = Kitsview(c.args);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.out, "");
        // substr shortens its count to the text there is, so a message that is too short fails the
        // comparison and does not throw.
        EXPECT_EQ(run.err.substr(0, c.message.size()), c.message);
    }
    // Checked after the loop, so one look covers the refusals together: the old picture and the
    // page named as its own target keep their bytes, and no old.svg.tmp stays behind.
    EXPECT_EQ(ReadBytes(folder / "old.svg"), "old picture");
    EXPECT_EQ(ReadBytes(folder / "GOOD.sch"), sheet);
    EXPECT_FALSE(std::filesystem::exists(folder / "old.svg.tmp"));
}

TEST(KitsviewCommand, HelpGoesToStandardOutput) {
    const Outcome run = Kitsview({"--help"});
    EXPECT_EQ(run.status, 0);
    // rfind with position 0 can match only at the very start, so this tests how the text begins.
    // Asking for help gives status 0, whereas the usage shown for wrong arguments goes to the
    // error stream with status 1.
    EXPECT_EQ(run.out.rfind("usage: kitsview <design.ddf | sheet.sch> [<picture.svg>]\n", 0), 0u);
}

} // namespace
