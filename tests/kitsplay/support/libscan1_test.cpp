/*
 * Runs the scanner over small files written to a temporary folder and compares tokens, separators,
 * line numbers and offsets with values worked out by hand. Most token rules sit in one table,
 * whose rows TraceTokens turns into a single string each. Separate tests follow single characters,
 * blanks, seeks and the stored file name. Reports are checked in a child process, where standard
 * output and standard error can be caught apart. The last tests change PATH, which the whole
 * process shares, so their fixture puts it back.
 */
#include "support/libscan1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "common/child_process.h"
#include "common/run_program.h"

namespace {

// Makes line ends visible in the trace; other bytes, such as Ctrl-Z, pass unchanged.
std::string Show(const std::string& text) {
    std::string shown;
    for (char c : text) {
        if (c == '\n')
            shown += "<LF>";
        else if (c == '\r')
            shown += "<CR>";
        else
            shown += c;
    }
    return shown;
}

// Every token of the file until the end: "[token]separator@line" each.
std::string TraceTokens(const std::string& path, const char* separators, int maxlentoken,
                        bool binary) {
    ScanFile* scan = ScanOpen(path.c_str(), false, binary);
    if (!scan) return "cannot open";
    std::string trace;
    // Larger than the greatest maxlentoken in the table, 255.
    char token[300];
    // Zero means a token ended by a separator. Text that runs into the end of the file gives no
    // token: "A=1\nB=2" stops after "[B]=@2".
    while (ScanGetToken(scan, token, separators, maxlentoken) == 0) {
        trace += "[" + Show(token) + "]" + Show(std::string(1, char(ScanLastSeparator(scan)))) +
                 "@" + std::to_string(ScanLine(scan)) + " ";
    }
    trace += "end";
    // The end stays the end.
    if (ScanGetToken(scan, token, separators, maxlentoken) != kScanEnd) trace += " again?";
    ScanClose(scan);
    return trace;
}

struct TokenCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A std::string, because some inputs hold a byte zero.
    std::string content;
    const char* separators;
    // Counts the closing NUL too: with 4, "abcdef" is cut to "abc" and the rest up to the
    // separator is dropped.
    int maxlentoken;
    bool binary;
    const char* trace;
};

// The case's name is the test's name: its input is shown.
void PrintTo(const TokenCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.content) << " split at "
         << testing::PrintToString(std::string(c.separators)) << ", tokens under " << c.maxlentoken
         << (c.binary ? ", binary" : "");
}

class ScanTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(ScanTokens, ReadsTheTokensOfTheFile) {
    const TokenCase& c = GetParam();
    TempFolder folder;
    folder.Write("input.txt", c.content);
    EXPECT_EQ(TraceTokens(folder.File("input.txt"), c.separators, c.maxlentoken, c.binary),
              c.trace);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTokens,
    testing::Values(
        TokenCase{"KeywordValueLines", "LIBPA=C:\\X\nSCHPA=Y\n", "=;\n", 255, false,
                  "[LIBPA]=@1 [C:\\X]<LF>@2 [SCHPA]=@2 [Y]<LF>@3 end"},
        TokenCase{"BlanksBeforeSeparatorAreDropped", "  key   = v \t\n", "=\n", 255, false,
                  "[key]=@1 [v]<LF>@2 end"},
        TokenCase{"LastLineWithoutLineEndIsDropped", "A=1\nB=2", "=\n", 255, false,
                  "[A]=@1 [1]<LF>@2 [B]=@2 end"},
        TokenCase{"LeadingSeparatorGivesEmptyToken", "=x\n;\n", "=;\n", 255, false,
                  "[]=@1 [x]<LF>@2 [];@2 []<LF>@3 end"},
        TokenCase{"TokenOfMaxMinusOneFits", "abc\nxy\n", "\n", 4, false,
                  "[abc]<LF>@2 [xy]<LF>@3 end"},
        TokenCase{"LongerTokenIsCutAndRestConsumed", "abcdef\nxy\n", "\n", 4, false,
                  "[abc]<LF>@2 [xy]<LF>@3 end"},
        TokenCase{"MaxOneGivesEmptyTokens", "ab\n", "\n", 1, false, "[]<LF>@2 end"},
        TokenCase{"ByteZeroIsALineEnd", "a\0b\n"s, "\n", 255, false, "[a]<LF>@2 [b]<LF>@3 end"},
        TokenCase{"Byte255EndsTheInput",
                  "a\nb\xff"
                  "c\n",
                  "\n", 255, false, "[a]<LF>@2 end"},
        TokenCase{"LineEndsInsideTokenWithoutLineSeparator", "AB\nCD=", "=", 255, false,
                  "[AB<LF>CD]=@2 end"},
        TokenCase{"LineEndsBeforeTokenAreBlanks", "\n\n  \r\n x=", "=", 255, false, "[x]=@4 end"},
        // Text mode reads as on DOS, on every system: CR LF is one line end,
        // a lone CR stays, a Ctrl-Z ends the input.
        TokenCase{"TextModeTakesCrLfAsLineFeed", "ab\r\ncd\r\n", "\n", 255, false,
                  "[ab]<LF>@2 [cd]<LF>@3 end"},
        TokenCase{"TextModeKeepsALoneCarriageReturn", "a\rb\r\r\nc\r", "\n", 255, false,
                  "[a]<CR>@1 [b]<CR>@1 []<LF>@2 [c]<CR>@2 end"},
        TokenCase{"TextModeCrLfAcrossTheBufferEnd", std::string(510, ' ') + "ab\r\ncd\r\n", "\n",
                  255, false, "[ab]<LF>@2 [cd]<LF>@3 end"},
        TokenCase{"TextModeEndsAtCtrlZ", "a\nb\x1a\nc\n", "\n", 255, false, "[a]<LF>@2 end"},
        TokenCase{"TextModeCtrlZAfterCarriageReturn", "a\r\x1a\n", "\n", 255, false,
                  "[a]<CR>@1 end"},
        TokenCase{"BinaryModeReadsPastCtrlZ", "a\x1a\nb\n", "\n", 255, true,
                  "[a\x1a]<LF>@2 [b]<LF>@3 end"},
        TokenCase{"BinaryModeTakesCrLfAsOne", "ab\r\ncd\r\n", "\n", 255, true,
                  "[ab]<LF>@2 [cd]<LF>@3 end"},
        TokenCase{"BinaryModeCrAtTheEnd", "ab\r", "\r", 255, true, "end"},
        TokenCase{"OnlyTheFirst18SeparatorsCount", "a1b#cH", "0123456789ABCDEFGH#", 255, false,
                  "[a]1@1 [b#c]H@1 end"}),
    [](const testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

TEST(ScanGetChar, CountsLinesAndStaysAtTheEnd) {
    TempFolder folder;
    folder.Write("f", "a\nb"s + '\0' + "\xfe");
    ScanFile* scan = ScanOpen(folder.File("f").c_str());
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(scan->tag, kScanOpenTag);
    EXPECT_EQ(ScanLine(scan), 1);
    const int expected[] = {'a', 10, 'b', 10, 0xfe, kScanEnd, kScanEnd};
    for (int e : expected)
        EXPECT_EQ(ScanGetChar(scan), e);
    EXPECT_EQ(ScanLine(scan), 3);
    ScanClose(scan);
}

TEST(ScanGetChar, MissingFileGivesNoScanner) {
    TempFolder folder;
    EXPECT_EQ(ScanOpen(folder.File("none").c_str()), nullptr);
}

TEST(ScanSkipBlanks, StopsBeforeTheNextCharacterAndEmptiesTheLastWord) {
    TempFolder folder;
    folder.Write("f", "word;  \n\t\r x  \n");
    ScanFile* scan = ScanOpen(folder.File("f").c_str());
    char token[32];
    ASSERT_EQ(ScanGetToken(scan, token, ";", 32), 0);
    EXPECT_STREQ(scan->last_word, "word");
    // Skips the blanks, the line end, the tab and the lone carriage return, and leaves 'x' for the
    // next call. Zero says that a character follows; the later call meets only blanks and returns
    // kScanEnd.
    EXPECT_EQ(ScanSkipBlanks(scan), 0);
    EXPECT_STREQ(scan->last_word, "");
    EXPECT_EQ(ScanLine(scan), 2);
    EXPECT_EQ(ScanGetChar(scan), 'x');
    EXPECT_EQ(ScanSkipBlanks(scan), kScanEnd);
    ScanClose(scan);
}

TEST(ScanTell, FollowsTheScannerAcrossBufferRefillsAndSeeks) {
    std::string content;
    for (int i = 0; i < 1500; ++i)
        content += char('a' + i % 26);
    TempFolder folder;
    folder.Write("f", content);
    // Opened as binary, so that each byte read moves the offset by exactly one.
    ScanFile* scan = ScanOpen(folder.File("f").c_str(), false, true);
    EXPECT_EQ(ScanTell(scan), 0);
    for (int i = 0; i < 1100; ++i)
        ASSERT_EQ(ScanGetChar(scan), content[i]) << i;
    EXPECT_EQ(ScanTell(scan), 1100);

    // SEEK_CUR counts from the character the caller has reached, not from where the buffered
    // stream stands: 1100 - 600 = 500. One character read and ten skipped then lead to 511.
    EXPECT_EQ(ScanSeek(scan, -600, SEEK_CUR), 0);
    EXPECT_EQ(ScanTell(scan), 500);
    EXPECT_EQ(ScanGetChar(scan), content[500]);
    EXPECT_EQ(ScanSeek(scan, 10, SEEK_CUR), 0);
    EXPECT_EQ(ScanGetChar(scan), content[511]);
    EXPECT_EQ(ScanSeek(scan, 1024, SEEK_SET), 0);
    EXPECT_EQ(ScanSeek(scan, 3, SEEK_CUR), 0); // from an empty buffer
    EXPECT_EQ(ScanGetChar(scan), content[1027]);
    EXPECT_EQ(ScanSeek(scan, -2, SEEK_END), 0);
    EXPECT_EQ(ScanTell(scan), 1498);
    EXPECT_EQ(ScanGetChar(scan), content[1498]);
    EXPECT_EQ(ScanGetChar(scan), content[1499]);
    EXPECT_EQ(ScanGetChar(scan), kScanEnd);
    // Meeting the end does not move the offset past the 1500 bytes.
    EXPECT_EQ(ScanTell(scan), 1500);
    ScanClose(scan);
}

TEST(ScanOpen, KeepsAtMost59CharactersOfTheName) {
    TempFolder folder;
    const std::string name(70, 'n');
    folder.Write(name, "x");
    ScanFile* scan = ScanOpen(folder.File(name).c_str());
    ASSERT_NE(scan, nullptr);
    // Only the kept name is cut; the file was opened by its full path, which is longer than 70
    // characters.
    EXPECT_EQ(std::string(scan->file_name), folder.File(name).substr(0, 59));
    EXPECT_EQ(ScanStream(scan), scan->stream);
    ScanClose(scan);
}

#ifndef _WIN32
TEST(ScanReportError, ShowsLineFileMessageAndWordAndCopiesToTheLog) {
    TempFolder folder;
    folder.Write("SET", "first\nbad word=\n");
    const std::string name = folder.File("SET");
    const std::string log_path = folder.File("log");
    ChildResult result = RunInChild([&] {
        ScanFile* scan = ScanOpen(name.c_str());
        char token[64];
        ScanGetToken(scan, token, "\n", 64);
        ScanGetToken(scan, token, "=", 64);
        std::FILE* log = std::fopen(log_path.c_str(), "wb");
        ScanSetLog(scan, log);
        ScanReportError(scan, "Unknown keyword");
        // Closing the log here flushes the report, so the parent can read it from the file.
        std::fclose(log);
        ScanClose(scan);
    });
    EXPECT_EQ(result.status, 0);
    // The terminal gets CR LF inside the text and LF CR at its end, while the log gets plain line
    // feeds. Both show the name as stored, cut to 59 characters.
    EXPECT_EQ(result.out, "\r\nError in line 2, File " + name.substr(0, 59) +
                              " :\r\nUnknown keyword\r\nOn word : bad word\n\r");
    EXPECT_EQ(folder.Read("log"), "\nError in line 2, File " + name.substr(0, 59) +
                                      " :\nUnknown keyword\nOn word : bad word\n");
}

TEST(ScanAssertions, AreReportedOnTheTerminalAndTheScannerGoesOn) {
    TempFolder folder;
    folder.Write("f", "abc\n");
    const std::string name = folder.File("f");
    ChildResult result = RunInChild([&] {
        ScanFile* scan = ScanOpen(name.c_str());
        char untouched = 'u';
        // With maxlentoken 0 there is no room even for the closing NUL, so the call must return
        // kScanEnd without touching the buffer.
        if (ScanGetToken(scan, &untouched, "\n", 0) == kScanEnd && untouched == 'u')
            std::fputs("refused ", stdout);
        // Reports an assertion and still hands out the stream.
        if (ScanRawStream(scan) == scan->stream) std::fputs("stream", stdout);
        ScanClose(scan);
    });
    EXPECT_EQ(result.out, "refused stream");
    EXPECT_EQ(result.err, "Assertion failed: maxlentoken >= 1, file libscan1, line 420\n"
                          "Assertion failed: 0, file libscan1, line 503\n");
}

// Saves PATH before each test and restores it afterwards, also when an ASSERT leaves the test
// early.
class OpenAlongPathTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        // Tells an unset PATH from an empty one, so that TearDown can bring back either state.
        had_path_ = path != nullptr;
        // Copied, because the pointer from getenv may no longer hold once setenv has run.
        if (path) saved_path_ = path;
    }
    void TearDown() override {
        if (had_path_)
            setenv("PATH", saved_path_.c_str(), 1);
        else
            unsetenv("PATH");
    }
    TempFolder folder_;

  private:
    bool had_path_ = false;
    std::string saved_path_;
};

TEST_F(OpenAlongPathTest, SearchesTheFoldersOfPathInOrder) {
    folder_.Write("one/other.txt", "1");
    folder_.Write("two/tool.set", "2");
    folder_.Write("three/tool.set", "3");
    // Blanks around a folder and an entry of blanks alone must do no harm. The folder "three" is
    // left out, so '2' can only come from "two".
    const std::string path_value =
        " \t" + folder_.File("one") + " ; ;" + folder_.File("two") + "\t";
    // Folders beyond the first 80 characters would not be searched, so a long temporary path is
    // caught here and not as a puzzling failure below.
    ASSERT_LE(path_value.size(), 80u);
    setenv("PATH", path_value.c_str(), 1);
    // Stale text shows that each call sets the folder itself, to empty when the name opens as
    // given or is not found.
    char found[kPathSearchMax + 1] = "stale";
    std::FILE* file = OpenAlongPath("tool.set", "rb", found);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fgetc(file), '2');
    std::fclose(file);
    EXPECT_EQ(std::string(found), folder_.File("two"));

    file = OpenAlongPath(folder_.File("three/tool.set").c_str(), "rb", found);
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_STREQ(found, ""); // opened as given

    EXPECT_EQ(OpenAlongPath("missing.set", "rb", found), nullptr);
    EXPECT_STREQ(found, "");
    EXPECT_EQ(OpenAlongPath("", "rb", found), nullptr);

    ScanFile* scan = ScanOpen("tool.set", true, false);
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(ScanGetChar(scan), '2');
    ScanClose(scan);
    // Without the search along PATH the same name is not found.
    EXPECT_EQ(ScanOpen("tool.set", false, false), nullptr);
}

TEST_F(OpenAlongPathTest, LooksOnlyAtTheFirst80CharactersOfPath) {
    folder_.Write("deep/tool.set", "d");
    // Eighty empty entries use up the part that is looked at, so the folder starts at character 81
    // and is ignored.
    std::string padding(80, ';');
    setenv("PATH", (padding + folder_.File("deep")).c_str(), 1);
    EXPECT_EQ(OpenAlongPath("tool.set", "rb"), nullptr);
    unsetenv("PATH");
    EXPECT_EQ(OpenAlongPath("tool.set", "rb"), nullptr);
}
#endif

} // namespace
