#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kitsview/page_reader.h"
#include "kitsview/page_summary.h"
#include "scratch_folder.h"

namespace {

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
        ASSERT_EQ(ReadError(page), "") << name;
        std::vector<std::size_t> cuts;
        if (page.size() < 4096) {
            for (std::size_t cut = 0; cut < page.size(); ++cut)
                cuts.push_back(cut);
        } else {
            for (std::size_t start = 0; start < page.size();) {
                const std::size_t end = page.find('\n', start);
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
        {board + "\x01\x02", "line 782: text after the closing \";\""},
        {replaced(sheet, "-1599, -1180, 1599, 1180, 50;", "-1599, -1180;"),
         "line 3: the frame line is not \"x1, y1, x2, y2, 50;\""},
        {replaced(sheet, "*R LIB", "*X LIB"), "line 4: expected the library line \"*R ...\""},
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
    for (const Case& c : cases)
        EXPECT_EQ(ReadError(c.bytes).substr(0, c.error.size()), c.error) << c.error;
}

TEST(DamagedPage, RandomBytesAfterEachHeaderAreRefused) {
    std::mt19937 random(13);
    const char* const heads[] = {"*P PCB\n", "*P CAP\r\n"};
    for (const char* head : heads) {
        for (int round = 0; round < 200; ++round) {
            std::string bytes = head;
            const int length = static_cast<int>(random() % 400);
            for (int i = 0; i < length; ++i)
                bytes += static_cast<char>(random() % 256);
            EXPECT_NE(ReadError(bytes), "") << head << " round " << round;
        }
    }
}

} // namespace
