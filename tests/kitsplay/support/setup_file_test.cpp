/*
 * Feeds small setup files to ReadSetupFile and compares the stored values, the result and the
 * reported errors with what is expected. A table case writes its text to a temporary TOOL.SET,
 * reads it through keyword rows that point into a Targets object, and compares the single line
 * that Dump builds from that object. The error tests install RecordReport, which appends to the
 * shared list reports, so their fixture empties the list before a test and puts the handler back
 * after it. The last test drives SkipRestOfLine directly on an open scan.
 */
#include "support/setup_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "common/run_program.h"
#include "common/stdout_capture.h"

namespace {

// Every kind of value, with the targets set to recognisable values first.
struct Targets {
    // One longer than the 80 that Table states for it, which leaves room for the closing zero;
    // short_text pairs 11 with 10 in the same way.
    char path[81];
    char short_text[11];
    char letter;
    int16_t number;
    int32_t big;
    uint32_t flags;
    int16_t list[4];

    Targets() {
        std::strcpy(path, "init");
        std::strcpy(short_text, "init");
        letter = '?';
        number = 99;
        big = 99;
        flags = 1;
        for (int16_t& v : list)
            v = 99;
    }

    // The rows point into this object, so it must outlive the returned table. The last number is
    // the longest text for the text rows and the element count for the list; the other rows give
    // 0. ReadSetupFile is passed no length, so the row with the empty keyword and null target has
    // to stay last.
    std::vector<KeywordEntry> Table() {
        return {{"LIBPA", path, kKeywordText, 80},       {"SHORT", short_text, kKeywordText, 10},
                {"CHAR", &letter, kKeywordCharacter, 0}, {"NUM", &number, kKeywordInt16, 0},
                {"BIG", &big, kKeywordInt32, 0},         {"FLAGS", &flags, kKeywordFlags, 0},
                {"LIST", list, kKeywordList, 4},         {"", nullptr, 0, 0}};
    }

    // Joining the fields lets one comparison also catch a write to the wrong target. The longest
    // line is about 150 characters, 80 of them for path, so the buffer has room to spare. The
    // casts match %ld and %08lx, because int32_t and uint32_t need not be long types.
    std::string Dump() const {
        char text[300];
        std::snprintf(text, sizeof(text), "%s|%s|%c|%d|%ld|%08lx|%d,%d,%d,%d", path, short_text,
                      letter, number, long(big), static_cast<unsigned long>(flags), list[0],
                      list[1], list[2], list[3]);
        return text;
    }
};

// What Dump gives for a fresh Targets; it must change together with the constructor, whose flags =
// 1 shows here as 00000001.
const char kUntouched[] = "init|init|?|99|99|00000001|99,99,99,99";

struct SetupCase {
    const char* name;
    const char* content;
    const char* expected; // Targets::Dump after reading
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const SetupCase& c, std::ostream* out) {
    *out << c.name;
}

class SetupLines : public testing::TestWithParam<SetupCase> {};

TEST_P(SetupLines, StoreTheirValues) {
    const SetupCase& c = GetParam();
    TempFolder folder;
    folder.Write("TOOL.SET", c.content);
    Targets targets;
    std::vector<KeywordEntry> table = targets.Table();
    // With false as the last argument an unknown keyword still gives 0, so this expectation also
    // holds for the XYZ case.
    EXPECT_EQ(ReadSetupFile(folder.File("TOOL.SET").c_str(), table.data(), false), 0);
    EXPECT_EQ(targets.Dump(), c.expected) << c.content;
}

// Some expected numbers: 70000 does not fit 16 bits and becomes 70000 - 65536 = 4464. In a flag
// mask the first sign is bit 31, so +-+ sets bits 31 and 29, a0000000, and clears the initial 1;
// the 32nd sign is bit 0 and a 33rd is dropped. Empty list items are skipped, so ,,1,-2,,3,4,5
// fills the four places with 1,-2,3,4. In the Ctrl-Z literals the character after \x1a must not be
// a hex digit, or C++ takes it into the escape. The names become test names, so they must be
// unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetupLines,
    testing::Values(
        SetupCase{"FiveCharactersAreCompared", "LIBPAXX=C:\\LIBS\n",
                  "C:\\LIBS|init|?|99|99|00000001|99,99,99,99"},
        SetupCase{"InnerBlanksBecomeUnderscores", "libpa = c:\\my libs ; comment\n",
                  "c:\\my_libs|init|?|99|99|00000001|99,99,99,99"},
        SetupCase{"ValueWithoutLineEndIsLost", "LIBPA=C:\\X", kUntouched},
        SetupCase{"EmptyValue", "LIBPA=\n", "|init|?|99|99|00000001|99,99,99,99"},
        SetupCase{"LineStartingWithEqualsIsSkipped", "=LIBPA=x\nSHORT=y\n",
                  "init|y|?|99|99|00000001|99,99,99,99"},
        SetupCase{"LineWithoutEqualsIsIgnored", "LIBPA\nSHORT\n", kUntouched},
        SetupCase{"UnknownKeywordSkipsItsLine", "XYZ=1;LIBPA=2\nSHORT=3\n",
                  "init|3|?|99|99|00000001|99,99,99,99"},
        SetupCase{"CommentsRunToTheLineEnd", "; LIBPA=x\nLIBPA=y;SHORT=z\nSHORT ;=q\n",
                  "y|init|?|99|99|00000001|99,99,99,99"},
        SetupCase{"LastValueWins", "LIBPA=a\nLIBPA=b\n", "b|init|?|99|99|00000001|99,99,99,99"},
        SetupCase{"ValueEndedByEqualsReadsOn", "LIBPA=a=SHORT=q\nSHORT=b=c\n",
                  "a|b|?|99|99|00000001|99,99,99,99"},
        SetupCase{"TextIsCutToItsSize", "SHORT=0123456789ABC\n",
                  "init|0123456789|?|99|99|00000001|99,99,99,99"},
        SetupCase{"CrLfLines", "LIBPA=C:\\A\r\nSHORT=B\r\n",
                  "C:\\A|B|?|99|99|00000001|99,99,99,99"},
        SetupCase{"CtrlZEndsTheFile", "LIBPA=C:\\A\r\n\x1aSHORT=B\r\nNUM=1\r\n",
                  "C:\\A|init|?|99|99|00000001|99,99,99,99"},
        SetupCase{"ValueCutByCtrlZIsLost", "SHORT=B\r\nLIBPA=C:\\A\x1a\r\n",
                  "init|B|?|99|99|00000001|99,99,99,99"},
        SetupCase{"CrLfEndsACommentAndAList", "LIST=1,2;x\r\nSHORT=s;\r\nNUM=3\r\n",
                  "init|s|?|3|99|00000001|1,2,0,0"},
        SetupCase{"Character", "CHAR=abc\n", "init|init|A|99|99|00000001|99,99,99,99"},
        SetupCase{"CharacterOtherThanALetter", "CHAR=1\n",
                  "init|init|1|99|99|00000001|99,99,99,99"},
        SetupCase{"Int16Decimal", "NUM=-5\n", "init|init|?|-5|99|00000001|99,99,99,99"},
        SetupCase{"Int16HexWhenNotDecimal", "NUM=1A\n", "init|init|?|26|99|00000001|99,99,99,99"},
        SetupCase{"Int16HexPrefix", "NUM=0x1A\n", "init|init|?|26|99|00000001|99,99,99,99"},
        SetupCase{"Int16Wraps", "NUM=70000\n", "init|init|?|4464|99|00000001|99,99,99,99"},
        SetupCase{"Int32", "BIG=100000\nNUM=junk\n", "init|init|?|0|100000|00000001|99,99,99,99"},
        SetupCase{"Int32Hex", "BIG=ffff\n", "init|init|?|99|65535|00000001|99,99,99,99"},
        SetupCase{"FlagMask", "FLAGS=+-+\n", "init|init|?|99|99|a0000000|99,99,99,99"},
        SetupCase{"FlagMaskBeyond32", "FLAGS=-------------------------------++\n",
                  "init|init|?|99|99|00000001|99,99,99,99"},
        SetupCase{"ListFillsWithZeros", "LIST=1, 2 3\n", "init|init|?|99|99|00000001|1,2,3,0"},
        SetupCase{"ListKeepsItsSize", "LIST=,,1,-2,,3,4,5\n",
                  "init|init|?|99|99|00000001|1,-2,3,4"}),
    [](const testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

struct Report {
    int line;
    std::string message;
    std::string word;
};

// Global because the handler is a plain function with no argument through which a test could pass
// its own list.
std::vector<Report> reports;

void RecordReport(ScanFile* scan, const char* message) {
    // Message and word are copied into strings, so a test can still compare them after
    // ReadSetupFile has returned.
    reports.push_back({ScanLine(scan), message, scan->last_word});
}

class SetupReports : public testing::Test {
  protected:
    void SetUp() override {
        reports.clear();
        // Installed before the test body runs, so a report made during a read lands in the list
        // just emptied.
        InstallSetupErrorHandler(RecordReport);
    }
    void TearDown() override { RestoreSetupErrorHandler(); }
    TempFolder folder_;
};

TEST_F(SetupReports, UnknownKeywordsGoToTheHandlerOnlyWhenAsked) {
    folder_.Write("TOOL.SET", "LIBPA=x\nODD=1\nSHORT=y\n");
    Targets targets;
    std::vector<KeywordEntry> table = targets.Table();
    const std::string name = folder_.File("TOOL.SET");
    EXPECT_EQ(ReadSetupFile(name.c_str(), table.data(), false), 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(ReadSetupFile(name.c_str(), table.data(), true), 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].line, 2);
    EXPECT_EQ(reports[0].message, "Unknown keyword");
    EXPECT_EQ(reports[0].word, "ODD");
    EXPECT_EQ(targets.Dump(), "x|y|?|99|99|00000001|99,99,99,99");
}

TEST_F(SetupReports, UnknownTypeIsReportedAndStoresNothing) {
    folder_.Write("TOOL.SET", "ODDTY=5\n");
    int16_t target = 7;
    // The keyword matches but type 6 is refused. Unlike an unknown keyword this leaves the result
    // at 0, so the report is the only sign of it.
    const KeywordEntry table[] = {{"ODDTY", &target, 6, 0}, {"", nullptr, 0, 0}};
    EXPECT_EQ(ReadSetupFile(folder_.File("TOOL.SET").c_str(), table, true), 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].message, "Illegal type for this keyword");
    EXPECT_EQ(target, 7);
    // TearDown restores again after this, so a second restore in a row has to be harmless.
    RestoreSetupErrorHandler();
    EXPECT_EQ(SetupErrorHandler, &ScanReportError);
}

TEST_F(SetupReports, MissingFileIsToldAndPausesOneSecond) {
    Targets targets;
    std::vector<KeywordEntry> table = targets.Table();
    const std::string name = folder_.File("NONE.SET");
    // Capture starts before the read and is finished before the other checks. The message goes
    // straight to standard output and not through the handler, which is why reports stays empty.
    StdoutCapture capture;
    auto start = std::chrono::steady_clock::now();
    int result = ReadSetupFile(name.c_str(), table.data(), true);
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(capture.Finish(), "\rSETUP-file " + name + " not found ");
    EXPECT_EQ(result, 1);
    // The 50 ms of slack allow for a pause that measures slightly short; there is no upper limit,
    // so a slow machine cannot fail the test.
    EXPECT_GE(waited, std::chrono::milliseconds(950));
    EXPECT_EQ(targets.Dump(), kUntouched);
    EXPECT_TRUE(reports.empty());
}

// Skipping depends on what ended the last token. Reading "a" already used up its line end, so a
// skip that read on regardless would swallow "b c" and the next token would be "d". "b" ends at a
// blank, so there the skip must drop "c".
TEST(SkipRestOfLine, ReadsNothingAfterALineEnd) {
    TempFolder folder;
    folder.Write("f", "a\nb c\nd\n");
    ScanFile* scan = ScanOpen(folder.File("f").c_str());
    char token[16];
    ASSERT_EQ(ScanGetToken(scan, token, "\n", 16), 0);
    SkipRestOfLine(scan); // "a" ended the line already
    ASSERT_EQ(ScanGetToken(scan, token, " ", 16), 0);
    EXPECT_STREQ(token, "b");
    SkipRestOfLine(scan);
    ASSERT_EQ(ScanGetToken(scan, token, "\n", 16), 0);
    EXPECT_STREQ(token, "d");
    ScanClose(scan);
}

} // namespace
