// Every picture is drawn by a real SVG renderer (rsvg-convert, Debian's
// librsvg2-bin, installed by ./run) without an error: the golden pictures,
// degenerate and extreme pages, and golden pages damaged at random in the
// places where the readers are lenient. Linux only.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kitsview/command.h"
#include "kitsview/page_limits.h"
#include "scratch_folder.h"

namespace {

const char kRenderer[] = "/usr/bin/rsvg-convert";

// The renderer's complaint, or "" when it drew the picture.
std::string Render(const ScratchFolder& folder, const std::string& svg) {
    const std::string command = std::string(kRenderer) + " -o '" + folder / "out.png" + "' '" +
                                svg + "' 2>'" + folder / "render.txt" + "'";
    const int status = std::system(command.c_str());
    const std::string complaint = ReadBytes(folder / "render.txt");
    if (status == 0 && complaint.empty()) return "";
    return "status " + std::to_string(status) + ": " + complaint;
}

// Draws the page; "" when the page was refused (no picture).
std::string Draw(const ScratchFolder& folder, const std::string& name, const std::string& page) {
    WriteBytes(folder / name, page);
    std::ostringstream out, err;
    if (RunKitsview({folder / name, folder / "picture.svg"}, out, err) != 0) return "";
    return folder / "picture.svg";
}

class Renderer : public testing::Test {
  protected:
    void SetUp() override {
        if (std::system((std::string("test -x ") + kRenderer).c_str()) != 0)
            GTEST_SKIP() << kRenderer << " is not installed (./run test installs librsvg2-bin)";
    }
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST_F(Renderer, DrawsTheGoldenPictures) {
    ScratchFolder folder;
    for (const char* name :
         {"small_placed.ddf.svg", "small_unplaced.ddf.svg", "demo.sch.svg", "demo_placed.sch.svg"})
        EXPECT_EQ(Render(folder, std::string(KITSVIEW_TEST_DATA) + "/golden/" + name), "") << name;
}

// Pages at the edges of what kitsplay writes, and file and part names of
// every kind.
TEST_F(Renderer, DrawsDegenerateAndExtremePages) {
    const std::string board = GoldenPage("board/golden/small_placed.ddf");
    const std::string sheet = GoldenPage("schematic/golden/demo_placed.sch");
    const std::string far = std::to_string(kLargestCoordinate);
    const struct {
        const char* name;
        std::string page;
    } cases[] = {
        {"tiny.sch", Replaced(sheet, "-1599, -1180, 1599, 1180, 50;", "-1, -1, 1, 1, 50;")},
        {"none.sch", Replaced(sheet, "-1599, -1180, 1599, 1180, 50;", "0, 0, 0, 0, 50;")},
        {"flat.sch", Replaced(sheet, "-1599, -1180, 1599, 1180, 50;", "-48286, -1, 48286, 1, 50;")},
        {"far.sch", Replaced(sheet, "*C 150 -580 0 ABCDEFGHIJKLM",
                             "*C " + far + " -" + far + " 0 ABCDEFGHIJKLM")},
        {"far.ddf", Replaced(board, "-600,240,0,0,-300,0,71,", "-" + far + ",240,0,0,-300,0,71,")},
        {"label.ddf", Replaced(board, "-600,240,0,0,-300,0,71,", "-600,240,0,0,-300,0,-71,")},
        {"bigtext.ddf", Replaced(board, "-600,240,0,0,-300,0,71,", "-600,240,0,0,-300,0,65535,")},
        {"wrap.ddf", Replaced(board, "-100,-60,100,-60,", "99999,-99999,100,-60,")},
        {"names.sch", Replaced(Replaced(sheet, "*SABCDEFGHIJKLM", "*SA<&\"\x01\x81\xFF"),
                               " ABCDEFGHIJKLM", " A<&\"\x01\x81\xFF")},
        {"Gr\xC3\xB6\xC3\x9F"
         "e.sch",
         sheet},
        {"Gr\xF6\xDF"
         "e.sch",
         sheet},
        {"<&>\".sch", sheet},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        const std::string svg = Draw(folder, c.name, c.page);
        ASSERT_NE(svg, "") << c.name << " was refused";
        EXPECT_EQ(Render(folder, svg), "") << c.name;
    }
}

// Bytes changed at random in the shape texts, which are read leniently as
// the board editor reads them: what is drawn renders.
TEST_F(Renderer, DrawsPagesDamagedWhereTheyAreReadLeniently) {
    const std::string board = GoldenPage("board/golden/small_placed.ddf");
    const std::size_t shapes = board.find("*SR0805"), components = board.find("*C ");
    const char alphabet[] = "0123456789-+,; \r\nxX=";
    std::mt19937 random(24);
    ScratchFolder folder;
    int drawn = 0;
    for (int round = 0; round < 60; ++round) {
        std::string page = board;
        for (int change = 0; change < 8; ++change)
            page[shapes + random() % (components - shapes)] = alphabet[random() % 20];
        const std::string svg = Draw(folder, "damaged.ddf", page);
        if (svg.empty()) continue;
        ++drawn;
        EXPECT_EQ(Render(folder, svg), "") << "round " << round;
    }
    EXPECT_GT(drawn, 10);
}

} // namespace

#endif
