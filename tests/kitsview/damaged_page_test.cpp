/*
 * Feeds whole, cut, altered and random pages to ReadPage and checks what it reports or hands over.
 * The tests of damage go through ReadError, which reduces a read to its message, with an empty one
 * for success. The tests of good pages go through Read, which collects parts and placements in a
 * Recording. Pages are either golden ones with one spot changed or small sheets put together from
 * kSheetHead, Symbol, Placed and kSheetEnd, in that order, since a part must be defined before it
 * is placed.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kitsview/page_reader.h"
#include "kitsview/page_summary.h"
#include "scratch_folder.h"

namespace {

// An empty result means the page was read. A failure that left no message gets a text of its own,
// so it cannot pass for a success.
std::string ReadError(const std::string& bytes) {
    std::istringstream in(bytes);
    PageSummary summary;
    std::string error;
    if (ReadPage(in, summary, error)) return "";
    return error.empty() ? "(failed without a message)" : error;
}

// Every line end and the middle of every line, and for the short sheets
// every byte: a page cut short anywhere is refused with a message.
TEST(DamagedPage, EveryTruncationIsRefused) {
    const char* const pages[] = {"board/golden/small_placed.ddf", "board/golden/small_unplaced.ddf",
                                 "schematic/golden/demo.sch", "schematic/golden/demo_placed.sch"};
    for (const char* name : pages) {
        const std::string page = GoldenPage(name);
        ASSERT_FALSE(page.empty()) << name;
        // The whole page has to be readable first; otherwise the refusals below would prove
        // nothing about the cuts.
        ASSERT_EQ(ReadError(page), "") << name;
        std::vector<std::size_t> cuts;
        // Each cut reads the page again from its start, so the work grows with the square of the
        // size; longer pages are cut at three places a line only.
        if (page.size() < 4096) {
            for (std::size_t cut = 0; cut < page.size(); ++cut)
                cuts.push_back(cut);
        } else {
            for (std::size_t start = 0; start < page.size();) {
                const std::size_t end = page.find('\n', start);
                // For a line from 10 to its newline at 20 the cuts are 10, 15 and 20: before the
                // line, inside it, and just before the newline. This relies on the page's last
                // line ending in a newline too, because `end` is used without a check.
                cuts.insert(cuts.end(), {start, start + (end - start) / 2, end});
                start = end + 1;
            }
        }
        for (std::size_t cut : cuts)
            EXPECT_NE(ReadError(page.substr(0, cut)), "") << name << " cut at " << cut;
    }
}

TEST(DamagedPage, ForeignAndBrokenTextIsRefusedWithItsLine) {
    const std::string board = GoldenPage("board/golden/small_placed.ddf");
    const std::string sheet = GoldenPage("schematic/golden/demo_placed.sch");
    // Changes only the first match, so `from` must be long enough to hit the intended line; some
    // rows start it with "\n" to tie it to the start of a line. Text that is not found fails the
    // test, so a row cannot go stale unnoticed when a golden page changes.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        std::string bytes;
        std::string error;
    };
    const std::string not_a_page = "not a board design or schematic sheet: the first line is "
                                   "neither \"*P PCB\" nor \"*P CAP\"";
    // Several rows sit right at a limit. -2147483649 does not fit 32 bits and so is not a number
    // at all, while -2147483648 does and is refused as beyond the page; -32769 is one below the
    // 16-bit range. The long "*R" line has 458,743 characters, five more than the point line that
    // TheLargestRecordsAreRead expects to be accepted. The library row gives its length, 18,
    // because its zero bytes would otherwise end the string. Line numbers count from 1 in the
    // golden page, so editing a golden page can shift them.
    const Case cases[] = {
        {"", not_a_page},
        {std::string("Tessaron-LIB\0\0\x16\0\0\0", 18), not_a_page},
        {"*P PCBX\r\n", not_a_page},
        {"*P PCB\n4 80\n", "the file ends inside the design header"},
        {replaced(board, "1499, 1080, -1499, -1080, 30, 3, 1, 2;", "1499, 1080, -1499;"),
         "line 3: the page line is not \"w, h, -w, -h, 30, 3, 1, 2;\""},
        {replaced(board, "*TS H 0 0", "*TX"),
         "the file ends inside the technology block (no \"*TS\" line)"},
        {replaced(board, "*SBOARD", "*SBORD"), "line 718: expected the board outline \"*SBOARD\""},
        {replaced(board, "VALUE=NE555", "VALUE NE555"),
         "line 754: shape DIP8: an attribute line without \"=\""},
        {replaced(board, "*C DIP8 / DIP8", "*C DIP8 / DIP9"),
         "line 770: a component record is not \"*C NAME / NAME\""},
        {replaced(board, "*C TP / TP", "*C XX / XX"),
         "line 776: component XX has no shape definition before it"},
        {replaced(board, "\n0,120,0,0,-180", "\n0,120,0,0,x180"),
         "line 777: the position line of component TP does not hold fifteen numbers"},
        {replaced(board, "-600,240,0", "-600,99999999999,0"),
         "line 771: the position line of component DIP8 does not hold fifteen numbers"},
        {replaced(board, "-600,240,0", "-2147483649,240,0"),
         "line 771: the position line of component DIP8 does not hold fifteen numbers"},
        {replaced(board, "-600,240,0", "-2147483648,240,0"),
         "line 771: the position line of component DIP8 lies beyond any page kitsplay writes"},
        {replaced(board, "\n0,120,0,0,-180,0,71,", "\n0,120,0,0,-180,0,70000,"),
         "line 777: the position line of component TP lies beyond any page kitsplay writes"},
        {replaced(board, "1499, 1080, -1499, -1080,", "99999, 1080, -1499, -1080,"),
         "line 3: the page is larger than any page kitsplay writes"},
        {board + "\x01\x02", "line 782: text after the closing \";\""},
        {replaced(sheet, "-1599, -1180, 1599, 1180, 50;", "-1599, -1180;"),
         "line 3: the frame line is not \"x1, y1, x2, y2, 50;\""},
        {replaced(sheet, "-1599, -1180, 1599, 1180, 50;", "-1599, -1180, 1599, 1180, 50, 50;"),
         "line 3: the frame line is not \"x1, y1, x2, y2, 50;\""},
        {replaced(sheet, "-1599, -1180, 1599, 1180, 50;", "-99999, -1180, 1599, 1180, 50;"),
         "line 3: the frame is larger than any frame kitsplay writes"},
        {replaced(sheet, "*R LIB", "*X LIB"), "line 4: expected the library line \"*R ...\""},
        {replaced(sheet, "*R LIB", "*R " + std::string(458740, 'L')),
         "line 4: the line is longer than any line kitsplay writes"},
        {replaced(sheet, "200 50\r\n", "200 40000\r\n"),
         "line 6: symbol RES: a number beyond the 16 bits of a symbol record"},
        {replaced(sheet, "1,0,0,25,", "1,0,0,-32769,"),
         "line 8: symbol RES: a number beyond the 16 bits of a symbol record"},
        {replaced(sheet, "*C 150 -580 0 ABCDEFGHIJKLM", "*C 150 -2000000000 0 ABCDEFGHIJKLM"),
         "line 41: the placement of ABCDEFGHIJKLM lies beyond any page kitsplay writes"},
        {replaced(sheet, "200 50\r\n", "200\r\n"),
         "line 6: symbol RES: the extent line is not \"x y\""},
        {replaced(sheet, "160,25,200,25;", "160,25,200;"),
         "line 7: symbol RES: the point line is not \"x,y,...;\""},
        {replaced(sheet, "1,0,0,25,", "1,0,0,25"), "line 8: a bad pin record"},
        {replaced(sheet, "0,0,300,200,0,1,0,255;", "0,0,300,200;"),
         "line 27: a bad drawn item record"},
        {replaced(sheet, "60 -20 0 0 1 0 0 VALUE=10k", "60 -20 0 0 1 0 VALUE=10k"),
         "line 12: symbol RES: a bad attribute line"},
        {replaced(sheet, "*C 150 -580 0 ABCDEFGHIJKLM", "*C 150 -580 0 ABCDEFGHIJKL"),
         "line 41: symbol ABCDEFGHIJKL is placed but not defined before"},
        {replaced(sheet, "*C -350 -580 0 CAP\r\n;", "*C -350 -580 0 CAP\r\n*"),
         "line 40: expected \";\" after the placement of CAP"},
        {replaced(sheet, "**\r\n", "*\r\n"), "line 48: the closing lines are not"},
        {sheet + "**\r\n", "line 49: text after the closing \"**\""},
        {replaced(sheet, "*SCAP", "SCAP"),
         "line 14: expected a symbol (*S), a placement (*C) or the closing lines"},
    };
    // Only the start is compared, so a row may leave out the end of a long message.
    for (const Case& c : cases)
        EXPECT_EQ(ReadError(c.bytes).substr(0, c.error.size()), c.error) << c.error;
}

// Takes down what a reader hands over.
struct Recording : PageSink {
    // The frame is dropped, as no test here looks at it.
    void Frame(const PageFrame&) override {}
    // Parts are kept in the order they arrive, which is the order that a placement's `part` number
    // counts in, from 0.
    void Part(const PartDrawing& part) override { parts.push_back(part); }
    void Place(const Placement& placement) override { placements.push_back(placement); }
    std::vector<PartDrawing> parts;
    std::vector<Placement> placements;
};

// A failed read is reported but still returns what came before the error, so callers check the
// sizes before they index.
Recording Read(const std::string& bytes) {
    std::istringstream in(bytes);
    Recording recording;
    std::string error;
    EXPECT_TRUE(ReadPage(in, recording, error)) << error;
    return recording;
}

// The four opening lines of a sheet, up to the library line; the first symbol or placement follows
// directly.
const char kSheetHead[] = "*P CAP\r\n1 50 00000000\r\n-1599, -1180, 1599, 1180, 50;\r\n*R LIB\r\n";
const char kSheetEnd[] = "\r\n;\r\n\r\n**\r\n";

// `points` must bring its own closing ";", and the default is a symbol without points. The lines
// after it are the remaining records of the symbol, left empty.
std::string Symbol(const std::string& name, const std::string& points = ";") {
    return "*S" + name + "\r\n10 10\r\n" + points + "\r\n;\r\n;\r\n\r\n;\r\n";
}

// Only x varies, so that placements differ from one another; the ";" line closes a placement
// without attributes.
std::string Placed(const std::string& name, int x) {
    return "*C " + std::to_string(x) + " 0 0 " + name + "\r\n;\r\n";
}

// Placements find their part by name in any order; parts of one name are
// kept apart when placed in turn.
TEST(PageReaders, PlacementsFindTheirPartInAnyOrder) {
    // A, B and C are parts 0, 1 and 2. Placed as C, B, A, B they must give 2, 1, 0, 1, and B is
    // found again although it was placed before.
    const Recording reversed =
        Read(std::string(kSheetHead) + Symbol("A") + Symbol("B") + Symbol("C") + Placed("C", 1) +
             Placed("B", 2) + Placed("A", 3) + Placed("B", 4) + kSheetEnd);
    std::string parts;
    for (const Placement& placement : reversed.placements)
        parts += std::to_string(placement.part);
    EXPECT_EQ(parts, "2101");
    // Two parts share the name A. The first placement takes part 0 and the second must move on to
    // part 1, not return to the first match.
    const Recording twins = Read(std::string(kSheetHead) + Symbol("A") + Symbol("A") +
                                 Placed("A", 1) + Placed("A", 2) + kSheetEnd);
    ASSERT_EQ(twins.placements.size(), 2u);
    EXPECT_EQ(twins.placements[1].part, 1u);
}

// The largest records kitsplay writes are read: a symbol's point line of
// 32767 points at the 16-bit limits, a copied shape line far longer than
// the editor's pieces; a label size below 1 is drawn at 1.
TEST(PageReaders, TheLargestRecordsAreRead) {
    // Each pair takes 13 characters, so with 32,766 commas between them and the closing ";" the
    // line is 32,767 * 13 + 32,766 + 1 = 458,738 characters long.
    std::string points;
    for (int i = 0; i < 32767; ++i)
        points += std::string(i == 0 ? "" : ",") + "-32768,-32768";
    const Recording sheet = Read(std::string(kSheetHead) + Symbol("BIG", points + ";") + kSheetEnd);
    ASSERT_EQ(sheet.parts.size(), 1u);
    ASSERT_EQ(sheet.parts[0].strokes.size(), 1u);
    EXPECT_EQ(sheet.parts[0].strokes[0].size(), 32767u);

    std::string board = GoldenPage("board/golden/small_placed.ddf");
    // The outline line of R0805, then a line of 2,000 pairs: read in pieces
    // of 79 characters as kitsplay measured it, each piece its own line.
    std::string pairs;
    // 2,000 pairs of 6 characters make 12,000, which is 152 pieces of up to 79. A piece holds 13
    // pairs and one character more, so cuts fall inside pairs.
    for (int i = 0; i < 2000; ++i)
        pairs += "10,20,";
    const std::string outline = "-100,-60,100,-60,100,60,-100,60,-100,-60;";
    // `replace` throws when `find` comes back with npos, so a golden board without this outline
    // stops the test here.
    board.replace(board.find(outline), outline.size(), pairs + "\r\n" + outline);
    // Turns the label size 71 of one placement into -71; the 10 is the length of "-300,0,71,".
    board.replace(board.find("-300,0,71,"), 10, "-300,0,-71,");
    const Recording read = Read(board);
    ASSERT_EQ(read.parts.size(), 3u);
    // A floor and not an exact count, because the cuts inside pairs change how many points come
    // out.
    EXPECT_GT(read.parts[0].strokes[0].size(), 1500u);
    ASSERT_EQ(read.placements.size(), 3u);
    EXPECT_EQ(read.placements[1].label_size, 1);
}

TEST(DamagedPage, RandomBytesAfterEachHeaderAreRefused) {
    // The seed is fixed and the standard defines the generator's output, so a failing round can be
    // repeated anywhere. The plain % keeps it so, as the library's distributions may differ
    // between implementations.
    std::mt19937 random(13);
    const char* const heads[] = {"*P PCB\n", "*P CAP\r\n"};
    for (const char* head : heads) {
        for (int round = 0; round < 200; ++round) {
            std::string bytes = head;
            // Lengths run from 0 to 399; with 0 the page is the header alone, which must be
            // refused as well.
            const int length = static_cast<int>(random() % 400);
            for (int i = 0; i < length; ++i)
                bytes += static_cast<char>(random() % 256);
            EXPECT_NE(ReadError(bytes), "") << head << " round " << round;
        }
    }
}

} // namespace
