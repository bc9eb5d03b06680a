/*
 * Checks the text that FormatBoardHeader puts at the head of a board design, from the opening
 * record through the fixed lines and tables to the closing record. The page's half width and half
 * height are its only inputs, so one test varies them and another shows that the rest stays the
 * same. The table tests combine row counts with samples, instead of holding the whole text.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_header.h"

namespace {

// Splits at line feeds and keeps the lines that begin with the prefix. A line shorter than the
// prefix compares unequal, so it needs no check of its own.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
    return lines;
}

// The third line holds both halves and then both negated, with no check of sign: -5 and 27000 give
// "-5, 27000, 5, -27000".
TEST(BoardHeader, OpensWithTheDesignRecordAndPageLine) {
    struct Case {
        int32_t half_width, half_height;
        const char* page_line;
    } cases[] = {
        {3780, 2362, "3780, 2362, -3780, -2362, 30, 3, 1, 2;\n"},
        {0, 0, "0, 0, 0, 0, 30, 3, 1, 2;\n"},
        {-5, 27000, "-5, 27000, 5, -27000, 30, 3, 1, 2;\n"},
    };
    for (const Case& c : cases) {
        std::string header = FormatBoardHeader(c.half_width, c.half_height);
        // 12 is the length of the two lines before the page line: 7 for "*P PCB" and 5 for "4 80",
        // line feeds included.
        EXPECT_EQ(header.substr(0, 12 + std::string(c.page_line).size()),
                  std::string("*P PCB\n4 80\n") + c.page_line);
    }
}

TEST(BoardHeader, SameForEveryPageButTheThirdLine) {
    std::string a = FormatBoardHeader(3780, 2362);
    std::string b = FormatBoardHeader(100, 200);
    // Compares everything from the "(|)" line on. If that line were missing, substr would throw
    // and the test fail.
    EXPECT_EQ(a.substr(a.find("(|)")), b.substr(b.find("(|)")));
}

TEST(BoardHeader, OnlyTheClosingRecordEndsInCarriageReturnLineFeed) {
    std::string header = FormatBoardHeader(3780, 2362);
    const std::string closing = "*TS H 0 0\r\n\r\n";
    ASSERT_GE(header.size(), closing.size());
    EXPECT_EQ(header.substr(header.size() - closing.size()), closing);
    // The first carriage return of the whole text must be the one after the nine characters of
    // "*TS H 0 0", so every line before it ends in a line feed alone.
    EXPECT_EQ(header.find('\r'), header.size() - closing.size() + 9);
    // The leading line feed makes this a whole line, and it must stand directly before the closing
    // record.
    const std::string last_row = "\n*T2 255, 24, 24, 48, 24, 11, 0, 0, 0, 0\n";
    EXPECT_EQ(header.substr(header.size() - closing.size() - last_row.size(), last_row.size()),
              last_row);
}

TEST(BoardHeader, FixedLinesBeforeTheTables) {
    std::string header = FormatBoardHeader(1, 1);
    std::string fixed = "(|)\n0, 0\n240 0 0 15 30 1\n";
    // Sixteen pairs on one line, each with a blank after it, so the line is 64 characters long and
    // ends in a blank.
    for (int i = 0; i < 16; ++i)
        fixed += "1 2 ";
    fixed += "\n";
    // 32 values, six per group with the sixth and seventh sharing a line.
    fixed += "65535 \n65535 \n65535 \n65535 \n65535 \n65535 65535 \n"
             "65535 \n65535 \n65535 \n65535 \n65535 65535 \n"
             "65535 \n65535 \n65535 \n65535 \n65535 65535 \n"
             "65535 \n65535 \n65535 \n65535 \n65535 65535 \n"
             "65535 \n65535 \n65535 \n65535 \n65535 65535 \n"
             "65535 \n\n*TP ffffffff\n*TT 0, 0, 30\n";
    size_t start = header.find("(|)");
    EXPECT_EQ(header.substr(start, fixed.size()), fixed);
}

// Counts catch a lost or doubled row that the samples below do not touch.
TEST(BoardHeader, TableLineCounts) {
    std::string header = FormatBoardHeader(3780, 2362);
    const std::map<std::string, size_t> counts = {
        {"*TT ", 32}, {"*TC ", 1}, {"*TD ", 66}, {"*T0 ", 186}, {"*T1 ", 197}, {"*T2 ", 197},
    };
    for (const auto& [prefix, count] : counts)
        EXPECT_EQ(LinesStartingWith(header, prefix).size(), count) << prefix;
}

// Rows in one sample must follow each other directly, which also pins gaps: "*TD 15" before "*TD
// 199" means no row between them. Samples that span two tables, such as "*T0 255" before "*T1 0",
// fix the order of the tables.
TEST(BoardHeader, SampleRows) {
    std::string header = FormatBoardHeader(3780, 2362);
    const char* rows[] = {
        "\n*TT 8, 95, 30\n*TT 9, 0, 30\n",
        "\n*TT 31, 0, 30\n*TC 2 48\n*TD 0, 28\n",
        "\n*TD 13, 42\n*TD 15, 42\n*TD 199, 138\n*TD 200, 48\n*TD 202, 85\n",
        "\n*TD 255, 28\n*T0 0, 24, 24, 48, 24, 11, 0, 0, 0, 0\n",
        "\n*T0 100, 38, 38, 57, 10, 10, 0, 0, 0, 0\n*T0 160, 24, 42, 10, 5, 8, 0, 0, 0, 0\n",
        "\n*T0 180, 71, 71, 19, 5, 10, 0, 0, 0, 0\n*T0 189, 128, 128, 94, 14, 14, 0, 0, 0, 0\n"
        "*T0 193, 37, 37, 74, 37, 14, 0, 0, 0, 0\n",
        "\n*T0 65, 22, 22, 38, 10, 10, 0, 0, 0, 0\n*T0 66, 22, 22, 38, 10, 10, 0, 0, 0, 0\n",
        "\n*T1 180, 71, 71, 19, 5, 10, 0, 0, 0, 0\n*T1 181, 38, 38, 29, 14, 14, 0, 0, 0, 0\n",
        "\n*T1 188, 80, 80, 71, 14, 14, 0, 0, 0, 0\n*T1 189, 128, 128, 94, 14, 14, 0, 0, 0, 0\n"
        "*T1 190, 52, 52, 47, 14, 14, 0, 0, 0, 0\n",
        "\n*T2 182, 58, 58, 84, 14, 14, 0, 0, 0, 0\n",
        "\n*T2 192, 94, 94, 113, 14, 14, 0, 0, 0, 0\n*T2 193, 37, 37, 74, 37, 14, 0, 0, 0, 0\n",
        "\n*T0 255, 24, 24, 48, 24, 11, 0, 0, 0, 0\n*T1 0, 24, 24, 48, 24, 11, 0, 0, 0, 0\n",
    };
    for (const char* row : rows)
        EXPECT_NE(header.find(row), std::string::npos) << row;
}

} // namespace
