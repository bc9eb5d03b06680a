/*
 * Checks the text form of a project in both directions. Formatting writes six lines of quoted key
 * and value without escaping anything, and parsing returns a list of key and value pairs that the
 * caller applies in order. Because nothing is escaped, the parser relies on line ends and on
 * removing one last byte, not on matching quotes; the cases pin down what follows from that.
 */
#include "projects/project_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projects/project_data.h"

namespace {

// The parameters follow the order of the lines in the file. All six are strings, so the compiler
// does not notice two that are swapped.
ProjectData ProjectWith(const std::string& schematic, const std::string& board,
                        const std::string& engineer, const std::string& description,
                        const std::string& version, const std::string& date) {
    ProjectData settings;
    settings.schematicDesign = schematic;
    settings.boardDesign = board;
    settings.userName = engineer;
    settings.description = description;
    settings.version = version;
    settings.lastModified = date;
    return settings;
}

TEST(FormatProjectText, WritesSixLinesWithoutEndAfterTheLast) {
    const auto settings = ProjectWith("", "", "", "", "1.00", "05-Mar-2024");
    EXPECT_EQ(FormatProjectText(settings), "\"Quillon Design\",\"\"\r\n"
                                           "\"Plexor Design\",\"\"\r\n"
                                           "\"Engineer\",\"\"\r\n"
                                           "\"Description\",\"\"\r\n"
                                           "\"Version\",\"1.00\"\r\n"
                                           "\"Last Modified\",\"05-Mar-2024\"");
}

// An LF gains a CR even where one is already there, so the first line end of the description comes
// out as CR CR LF.
TEST(FormatProjectText, WritesValuesUnescapedAndEveryLfAsCrLf) {
    const auto settings =
        ProjectWith("C:\\D\\amp \"new\".tssch", "C:\\D\\amp.ddf", "J. \"Jo\" Smit",
                    "first\r\nsecond\nthird", "2.1", "31-Dec-1999");
    EXPECT_EQ(FormatProjectText(settings), "\"Quillon Design\",\"C:\\D\\amp \"new\".tssch\"\r\n"
                                           "\"Plexor Design\",\"C:\\D\\amp.ddf\"\r\n"
                                           "\"Engineer\",\"J. \"Jo\" Smit\"\r\n"
                                           "\"Description\",\"first\r\r\nsecond\r\nthird\"\r\n"
                                           "\"Version\",\"2.1\"\r\n"
                                           "\"Last Modified\",\"31-Dec-1999\"");
}

struct ParseCase {
    const char* name;
    std::string bytes;
    std::vector<ProjectAssignment> expected;
};

class ParseProjectTextTest : public testing::TestWithParam<ParseCase> {};

// The order of the pairs and repeated keys count in this comparison; the parser does not merge
// them.
TEST_P(ParseProjectTextTest, AssignsFieldsByTheReadersRules) {
    EXPECT_EQ(ParseProjectText(GetParam().bytes), GetParam().expected);
}

using K = ProjectKey;

// A line ends at LF, one CR before it is dropped, and the value is the rest after the key without
// its last byte, whatever that byte is. With a space after the closing quote, the space goes and
// the quote stays. In "first" CR CR LF, one CR belongs to the line end and the other is the byte
// removed, which leaves "first"; the next line has no key and is ignored. An empty rest gives an
// empty value. Two keys in one line both count, each value running to the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Files, ParseProjectTextTest,
    testing::Values(
        ParseCase{"QuoteInsideValue",
                  "\"Engineer\",\"J. \"Jo\" Smit\"\r\n",
                  {{K::Engineer, "J. \"Jo\" Smit"}}},
        ParseCase{"LfOnlyAndLastLineWithoutEnd",
                  "\"Version\",\"2.3\"\n\"Last Modified\",\"01-Jan-2020\"",
                  {{K::Version, "2.3"}, {K::LastModified, "01-Jan-2020"}}},
        ParseCase{"TrailingSpaceLeavesTheQuote",
                  "\"Plexor Design\",\"C:\\b.ddf\" \r\n",
                  {{K::BoardDesign, "C:\\b.ddf\""}}},
        ParseCase{"LoneCrStaysInTheLineAndIsTheByteRemoved",
                  "\"Description\",\"first\r\r\nsecond\"\r\n",
                  {{K::Description, "first"}}},
        ParseCase{"AnyOrderTextBeforeAndRepeats",
                  "junk\r\nxx\"Version\",\"3\"\r\n\"Engineer\",\"A\"\r\n\"Version\",\"4\"\r\n",
                  {{K::Version, "3"}, {K::Engineer, "A"}, {K::Version, "4"}}},
        ParseCase{"EmptyRestGivesEmptyValue",
                  "\"Quillon Design\",\"\r\n\"Engineer\",\"\"\r\n",
                  {{K::SchematicDesign, ""}, {K::Engineer, ""}}},
        ParseCase{"SeveralPrefixesInOneLineInKeyOrder",
                  "\"Version\",\"\"Quillon Design\",\"x\"\r\n",
                  {{K::SchematicDesign, "x"}, {K::Version, "\"Quillon Design\",\"x"}}},
        ParseCase{"KeysAreCaseSensitive", "\"engineer\",\"A\"\r\n", {}},
        ParseCase{"EmptyFile", "", {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(ProjectTextRoundTrip, GivesBackEveryFieldButLaterDescriptionLines) {
    const auto written = ProjectWith("C:\\D\\\"q\".tssch", "", "Eng \"E\"", "line one\r\nline two",
                                     "1.09", "07-Jul-2007");
    ProjectData read;
    for (const auto& assignment : ParseProjectText(FormatProjectText(written))) {
        // Applied in file order, so a repeated key would end with its last value.
        ProjectField(read, assignment.first) = assignment.second;
    }
    EXPECT_EQ(read.schematicDesign, written.schematicDesign);
    EXPECT_EQ(read.boardDesign, "");
    EXPECT_EQ(read.userName, written.userName);
    // The second line of the description stands in the file without a key, so reading loses it.
    EXPECT_EQ(read.description, "line one");
    EXPECT_EQ(read.version, "1.09");
    EXPECT_EQ(read.lastModified, "07-Jul-2007");
}

} // namespace
