/*
 * Checks how command lines are parsed, how shapes are merged and which shape names are refused.
 * The command lines are rows of a table, each run through one parameterized test; the other two
 * tests call their function directly on short lists.
 */
#include "compile_job.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ArgumentCase {
    std::vector<std::string> arguments;
    bool accepted;
    // This and the fields below are compared only for accepted rows; refused rows just fill them
    // in.
    bool newLibrary;
    std::vector<std::string> sources;
    std::string library;
};

// GoogleTest finds this through the namespace of ArgumentCase, so it must stay beside the type; it
// makes a failing row show its arguments.
void PrintTo(const ArgumentCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.arguments);
}

class CompileArgumentsTest : public testing::TestWithParam<ArgumentCase> {};

TEST_P(CompileArgumentsTest, TakesOptionsSourcesAndLibrary) {
    CompileJob job;
    std::string error;
    const bool accepted = ParseCompileArguments(GetParam().arguments, job, error);
    // ASSERT leaves the test on a mismatch, so below this line `accepted` is what the row expects.
    ASSERT_EQ(accepted, GetParam().accepted) << error;
    if (!accepted) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(job.newLibrary, GetParam().newLibrary);
    EXPECT_EQ(job.sources, GetParam().sources);
    EXPECT_EQ(job.library, GetParam().library);
}

// The last six rows are refused, in this order: no /b, an unknown option, no library, one name too
// many, an empty source between two plus signs, and an empty source after the last one.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CompileArgumentsTest,
    testing::Values(
        // What the shell passes.
        ArgumentCase{{"/n", "/b", "C:\\PCBS\\AMP.DDF", "C:\\LIBS\\AMP.L55"},
                     true,
                     true,
                     {"C:\\PCBS\\AMP.DDF"},
                     "C:\\LIBS\\AMP.L55"},
        ArgumentCase{{"/n", "/b", "C:\\P\\AMP.DDF+C:\\P\\PSU.DDF", "C:\\L\\X.L55"},
                     true,
                     true,
                     {"C:\\P\\AMP.DDF", "C:\\P\\PSU.DDF"},
                     "C:\\L\\X.L55"},
        ArgumentCase{{"/B", "A.DDF", "X.L55"}, true, false, {"A.DDF"}, "X.L55"},
        // Quotes are gone by now: a name with a blank is one argument.
        ArgumentCase{{"/N", "/B", "C:\\My Designs\\a.ddf+b.ddf", "C:\\My Libs\\x.l55"},
                     true,
                     true,
                     {"C:\\My Designs\\a.ddf", "b.ddf"},
                     "C:\\My Libs\\x.l55"},
        ArgumentCase{{"/n", "A.DDF", "X.L55"}, false, false, {}, ""},
        ArgumentCase{{"/n", "/b", "/x", "A.DDF", "X.L55"}, false, false, {}, ""},
        ArgumentCase{{"/n", "/b", "A.DDF"}, false, false, {}, ""},
        ArgumentCase{{"/n", "/b", "A.DDF", "B.DDF", "X.L55"}, false, false, {}, ""},
        ArgumentCase{{"/n", "/b", "A.DDF++B.DDF", "X.L55"}, false, false, {}, ""},
        ArgumentCase{{"/n", "/b", "A.DDF+", "X.L55"}, false, false, {}, ""}));

TEST(MergeShapesTest, ALaterShapeTakesTheEarlierOnesPlace) {
    std::vector<NamedShape> shapes{{"R1", "old r1"}, {"C1", "old c1"}};
    // U1 is new and comes twice, so its second text must replace the one this same call has just
    // appended: three shapes result, not four. C1 keeps index 1.
    MergeShapes(shapes, {{"C1", "new c1"}, {"U1", "u1"}, {"U1", "newer u1"}});
    const std::vector<std::string> names{"R1", "C1", "U1"};
    const std::vector<std::string> texts{"old r1", "new c1", "newer u1"};
    ASSERT_EQ(shapes.size(), names.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(shapes[i].name, names[i]);
        EXPECT_EQ(shapes[i].text, texts[i]);
    }
}

TEST(CheckShapeNamesTest, NamesMustFitTheDirectory) {
    std::string error;
    EXPECT_TRUE(CheckShapeNames({{"TWELVE_CHARS", ""}, {"A", ""}}, "a.ddf", error));
    for (const std::string& name :
         {std::string("THIRTEEN_CHAR"), std::string(), std::string("A\0B", 3)}) {
        // The bad name stands second, so a check of the first shape alone would not pass this
        // test.
        EXPECT_FALSE(CheckShapeNames({{"A", ""}, {name, ""}}, "a.ddf", error));
        EXPECT_NE(error.find("a.ddf"), std::string::npos) << error;
    }
}

} // namespace
