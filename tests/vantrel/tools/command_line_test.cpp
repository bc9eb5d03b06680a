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
        // Started alone, the design would run as the program.
        EditorCase{"", "C:\\B\\x.ddf", ""}, EditorCase{"", "", ""}));

TEST(RefusedDesignPathMessageTest, NamesThePath) {
    const std::string path = "C:\\B\\x\".ddf";
    EXPECT_NE(RefusedDesignPathMessage(path).find("\n" + path + "\n"), std::string::npos);
}

} // namespace
