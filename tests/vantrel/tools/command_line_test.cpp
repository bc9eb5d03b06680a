#include "tools/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct EditorCase {
    std::string program;
    std::string design;
    std::optional<std::string> expected;
};

void PrintTo(const EditorCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.program) << " " << testing::PrintToString(c.design);
}

class EditorCommandLineTest : public testing::TestWithParam<EditorCase> {};

TEST_P(EditorCommandLineTest, QuotesWhatNeedsItAndRefusesAQuoteInTheDesign) {
    EXPECT_EQ(EditorCommandLine(GetParam().program, GetParam().design), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EditorCommandLineTest,
    testing::Values(
        // No design: no empty pair of quotes.
        EditorCase{"C:\\Suite\\Qlwin32.exe", "", "C:\\Suite\\Qlwin32.exe"},
        EditorCase{"C:\\Suite\\pxwin.exe", "C:\\PCBS\\amp.ddf",
                   "C:\\Suite\\pxwin.exe \"C:\\PCBS\\amp.ddf\""},
        EditorCase{"C:\\Suite\\Qlwin32.exe", "C:\\My Designs\\amp.tssch",
                   "C:\\Suite\\Qlwin32.exe \"C:\\My Designs\\amp.tssch\""},
        // An empty program folder leaves the bare name for the system to look up.
        EditorCase{"Qlwin32.exe", "amp.sch", "Qlwin32.exe \"amp.sch\""},
        EditorCase{"C:\\Suite Dir\\pxwin.exe", "", "\"C:\\Suite Dir\\pxwin.exe\""},
        EditorCase{"C:\\Suite Dir\\pxwin.exe", "C:\\B\\x.ddf",
                   "\"C:\\Suite Dir\\pxwin.exe\" \"C:\\B\\x.ddf\""},
        EditorCase{"C:\\Suite\tDir\\pxwin.exe", "", "\"C:\\Suite\tDir\\pxwin.exe\""},
        // A quote would close the argument early and add arguments of its own.
        EditorCase{"C:\\Suite\\pxwin.exe", "C:\\B\\x.ddf\" /evil \"y", std::nullopt},
        EditorCase{"C:\\Suite\\pxwin.exe", "\"", std::nullopt},
        EditorCase{"C:\\Suite Dir\\pxwin.exe", "a\"b.ddf", std::nullopt},
        // No quoting carries a control character.
        EditorCase{"C:\\Suite\\pxwin.exe", "C:\\B\\x\r.ddf", std::nullopt},
        EditorCase{"C:\\Suite\\pxwin.exe", "C:\\B\\x\n/evil", std::nullopt},
        // Trailing backslashes are doubled, or the closing quote would be
        // taken as part of the path.
        EditorCase{"C:\\Suite\\pxwin.exe", "C:\\Boards\\",
                   "C:\\Suite\\pxwin.exe \"C:\\Boards\\\\\""},
        EditorCase{"C:\\Suite\\pxwin.exe", "C:\\Boards\\\\",
                   "C:\\Suite\\pxwin.exe \"C:\\Boards\\\\\\\\\""},
        // Inside quotes the program's argument rules leave these alone.
        EditorCase{"C:\\Suite\\pxwin.exe", "C:\\R&D\\a^b%c%.ddf",
                   "C:\\Suite\\pxwin.exe \"C:\\R&D\\a^b%c%.ddf\""},
        // Started alone, the design would run as the program.
        EditorCase{"", "C:\\B\\x.ddf", ""}, EditorCase{"", "", ""}));

TEST(RefusedDesignPathMessageTest, NamesThePathAndWhy) {
    const std::string path = "C:\\B\\x\".ddf";
    EXPECT_EQ(RefusedDesignPathMessage(path),
              "The editor was not started: the design path\n" + path +
                  "\ncontains a double quote, which no file name may hold.");
    EXPECT_EQ(RefusedPathMessage("The library was not listed: the path", "C:\\L\\100%.l55",
                                 PathFault::Percent),
              "The library was not listed: the path\nC:\\L\\100%.l55\ncontains %, which the "
              "system shell would replace.");
}

// A program's reading of a command line, after the system's own rules: a
// quoted argument runs to the next quote that 2n backslashes precede (they
// give n); elsewhere backslashes are literal. Enough to show that every
// quoted path comes back as it went.
std::string ReadQuotedArgument(const std::string& word) {
    EXPECT_GE(word.size(), 2u);
    EXPECT_EQ(word.front(), '"');
    std::string read;
    size_t at = 1;
    for (;;) {
        size_t slashes = 0;
        while (at < word.size() && word[at] == '\\') {
            ++slashes;
            ++at;
        }
        if (at >= word.size()) return read + std::string(slashes, '\\') + "<unclosed>";
        if (word[at] == '"') {
            read += std::string(slashes / 2, '\\');
            EXPECT_EQ(slashes % 2, 0u) << word;
            EXPECT_EQ(at + 1, word.size()) << "text after the closing quote: " << word;
            return read;
        }
        read += std::string(slashes, '\\') + word[at++];
    }
}

TEST(QuotedArgumentTest, EveryPathComesBackUnchanged) {
    for (const std::string path :
         {"C:\\Boards\\", "C:\\Boards\\\\\\", "\\\\server\\share\\", "C:\\My Designs\\amp.tssch",
          "C:\\R&D\\a^b|c<d>e(f).l55", "", "\\", "C:\\a\\\\b"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReadQuotedArgument(QuotedArgument(path)), path);
    }
}

struct FaultCase {
    std::string path;
    PathFault forProgram;
    PathFault forSystemShell;
};

class ArgumentFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(ArgumentFaultTest, RefusesWhatNoQuotingCarries) {
    EXPECT_EQ(ArgumentFault(GetParam().path), GetParam().forProgram);
    EXPECT_EQ(ArgumentFault(GetParam().path, LineReader::SystemShell), GetParam().forSystemShell);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ArgumentFaultTest,
    testing::Values(
        FaultCase{"C:\\LIBS\\R&D.L55", PathFault::None, PathFault::None},
        FaultCase{"C:\\LIBS\\A^B.L55", PathFault::None, PathFault::None},
        FaultCase{"C:\\LIBS\\100%.L55", PathFault::None, PathFault::Percent},
        FaultCase{"C:\\%PATH%\\A.L55", PathFault::None, PathFault::Percent},
        FaultCase{"C:\\LIBS\\A\".L55", PathFault::DoubleQuote, PathFault::DoubleQuote},
        FaultCase{"C:\\LIBS\\A\tB.L55", PathFault::ControlCharacter, PathFault::ControlCharacter},
        FaultCase{"C:\\LIBS\\A\x7f.L55", PathFault::ControlCharacter, PathFault::ControlCharacter},
        // Double-byte characters and the upper half are file name characters.
        FaultCase{"C:\\LIBS\\\x83\x5c.L55", PathFault::None, PathFault::None}));

struct BatchCase {
    std::string batch;
    std::string library;
    std::optional<std::string> expected;
};

class BatchCommandLineTest : public testing::TestWithParam<BatchCase> {};

TEST_P(BatchCommandLineTest, QuotesEveryPathShortOrNot) {
    EXPECT_EQ(
        BatchCommandLine("C:\\windows\\system32\\cmd.exe", GetParam().batch, GetParam().library),
        GetParam().expected);
}

const std::string kShell = "C:\\windows\\system32\\cmd.exe /s /c ";

INSTANTIATE_TEST_SUITE_P(
    Lines, BatchCommandLineTest,
    testing::Values(
        // Valid short names: unquoted, the system shell would split the line.
        BatchCase{"C:\\SUITE\\SHPRPT.BAT", "C:\\LIBS\\R&D.L55",
                  kShell + "\"\"C:\\SUITE\\SHPRPT.BAT\" \"C:\\LIBS\\R&D.L55\"\""},
        BatchCase{"C:\\R&D\\SHPRPT.BAT", "C:\\LIBS\\A&PXWIN.L55",
                  kShell + "\"\"C:\\R&D\\SHPRPT.BAT\" \"C:\\LIBS\\A&PXWIN.L55\"\""},
        BatchCase{"C:\\SUITE\\SHPRPT.BAT", "C:\\LIBS\\A^B.L55",
                  kShell + "\"\"C:\\SUITE\\SHPRPT.BAT\" \"C:\\LIBS\\A^B.L55\"\""},
        // % is expanded even inside quotes; a quote or control character
        // cannot be carried.
        BatchCase{"C:\\SUITE\\SHPRPT.BAT", "C:\\LIBS\\100%.L55", std::nullopt},
        BatchCase{"C:\\%X%\\SHPRPT.BAT", "C:\\LIBS\\A.L55", std::nullopt},
        BatchCase{"C:\\SUITE\\SHPRPT.BAT", "C:\\LIBS\\A\".L55", std::nullopt},
        BatchCase{"C:\\SUITE\\SHPRPT.BAT", "C:\\LIBS\\A\r.L55", std::nullopt}));

TEST(ArgumentTest, QuotedOnlyWhenABlankOrAFinalBackslashNeedsIt) {
    EXPECT_EQ(Argument("C:\\LIBS\\R&D.L55"), "C:\\LIBS\\R&D.L55");
    EXPECT_EQ(Argument("C:\\My Libs\\a.l55"), "\"C:\\My Libs\\a.l55\"");
    EXPECT_EQ(Argument("C:\\Libs\\"), "\"C:\\Libs\\\\\"");
}

} // namespace
