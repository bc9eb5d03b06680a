/*
 * Checks how the library compiler's command line is put together and kept within its length
 * limits, and how a failed run is reported. Source paths are joined into one list, the list goes
 * into the parameters with the destination, and a separate check covers the length of the whole
 * line. The limits are tested at the last length that passes and the first that does not.
 */
#include "tools/compile_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct ListCase {
    // An expected value of nullopt means that the list is refused as a whole; it is not cut down
    // to the sources that fit.
    std::vector<std::string> sources;
    std::optional<std::string> expected;
};

// Lets a failing case be reported by its source paths.
void PrintTo(const ListCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.sources);
}

class CompileSourceListTest : public testing::TestWithParam<ListCase> {};

TEST_P(CompileSourceListTest, JoinsInOrderUpToTheLimit) {
    EXPECT_EQ(CompileSourceList(GetParam().sources), GetParam().expected);
}

// A short form of 23 characters: five of them with their "+" make 119.
const std::string kSource = "C:\\PCBS\\LONGNA~1\\AMP.DDF";

// The joining "+" counts towards the limit: 57 + 1 + 57 is 115 and passes, 57 + 1 + 58 is 116 and
// does not. In the last case the path has 114 characters, and its two quotes bring it to 116.
INSTANTIATE_TEST_SUITE_P(
    Lists, CompileSourceListTest,
    testing::Values(ListCase{{"C:\\PCBS\\AMP.DDF"}, "C:\\PCBS\\AMP.DDF"},
                    ListCase{{"C:\\PCBS\\AMP.DDF", "C:\\PCBS\\PSU.DDF"},
                             "C:\\PCBS\\AMP.DDF+C:\\PCBS\\PSU.DDF"},
                    // Exactly 115 characters pass, 116 do not.
                    ListCase{{std::string(115, 'A')}, std::string(115, 'A')},
                    ListCase{{std::string(116, 'A')}, std::nullopt},
                    ListCase{{std::string(57, 'A'), std::string(57, 'B')},
                             std::string(57, 'A') + "+" + std::string(57, 'B')},
                    ListCase{{std::string(57, 'A'), std::string(58, 'B')}, std::nullopt},
                    ListCase{{kSource, kSource, kSource, kSource, kSource}, std::nullopt},
                    // No short forms on the volume: a blank is quoted, and the quotes count.
                    ListCase{{"C:\\My PCBs\\amp.ddf", "C:\\PCBS\\PSU.DDF"},
                             "\"C:\\My PCBs\\amp.ddf\"+C:\\PCBS\\PSU.DDF"},
                    ListCase{{"C:\\" + std::string(108, 'A') + " .D"}, std::nullopt}));

TEST(CompileParametersTest, OptionsSourcesAndDestination) {
    EXPECT_EQ(CompileParameters("C:\\PCBS\\AMP.DDF+C:\\PCBS\\PSU.DDF", "C:\\LIBS\\AMP.L55"),
              "/n /b C:\\PCBS\\AMP.DDF+C:\\PCBS\\PSU.DDF C:\\LIBS\\AMP.L55");
    // A destination with a blank is quoted here, while the source list goes in as given, since its
    // paths were quoted when it was joined.
    EXPECT_EQ(CompileParameters("C:\\PCBS\\AMP.DDF", "C:\\My Libs\\amp.l55"),
              "/n /b C:\\PCBS\\AMP.DDF \"C:\\My Libs\\amp.l55\"");
}

TEST(CompileCommandFitsTest, TheWholeLineMustFitWithItsTerminator) {
    const std::string program = "C:\\SUITE\\SHAPEPAK.EXE"; // 21 characters
    const std::string list(115, 'S');
    // 21 + 1 + 6 + 115 + 1 = 144 before the destination; 259 characters fit.
    EXPECT_TRUE(CompileCommandFits(program, list, 115));
    EXPECT_FALSE(CompileCommandFits(program, list, 116));
    // A list of one character leaves 30 taken, so a destination of 229 reaches exactly 259 and one
    // of 230 goes over.
    EXPECT_TRUE(CompileCommandFits(program, "S", 229));
    EXPECT_FALSE(CompileCommandFits(program, "S", 230));
}

// The name counts as at least 12 characters, the length of an 8.3 name, even when it is shorter:
// AMP.L55 has 7 but gives 8 + 12 + 2 = 22. A longer name counts in full, and 2 is for the quotes.
TEST(LongestShortFormTest, RoomForAShortNameOrTheLongNameAndQuotes) {
    EXPECT_EQ(LongestShortForm("C:\\LIBS\\", "AMP.L55"), 8u + 12 + 2);
    EXPECT_EQ(LongestShortForm("C:\\LIBS\\", "A very long library name.l55"), 8u + 28 + 2);
}

// The remark about writing nothing appears only with status 0, where the status alone would look
// like success. The large status exceeds a signed 32-bit number and must be printed unsigned.
TEST(CompileFailureMessageTest, NamesTheLibraryAndTheCompilersStatus) {
    EXPECT_EQ(CompileFailureMessage("C:\\LIBS\\OLD.L55", 1u, true),
              "Failed to compile C:\\LIBS\\OLD.L55\nThe compiler ended with status 1.");
    EXPECT_EQ(CompileFailureMessage("C:\\LIBS\\NEW.L55", 0u, false),
              "Failed to compile C:\\LIBS\\NEW.L55\nThe compiler ended with status 0 but wrote "
              "nothing.");
    EXPECT_EQ(CompileFailureMessage("C:\\LIBS\\NEW.L55", 3221225477u, false),
              "Failed to compile C:\\LIBS\\NEW.L55\nThe compiler ended with status 3221225477.");
    EXPECT_EQ(CompileFailureMessage("C:\\LIBS\\NEW.L55", std::nullopt, false),
              "Failed to compile C:\\LIBS\\NEW.L55\nThe compiler ended with an unknown status.");
}

} // namespace
