/*
 * Checks the title built from the project path, the modified flag and the current folder. A
 * project directly in the current folder shows its bare name, one elsewhere its full path, and an
 * empty path shows "Untitled". Unsaved changes add a star inside the brackets.
 */
#include "app/window_title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* projectFile;
    bool modified;
    const char* currentFolder;
    const char* title;
};

class WindowTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(WindowTitleTest, Builds) {
    const TitleCase& c = GetParam();
    EXPECT_EQ(BuildWindowTitle(c.projectFile, c.modified, c.currentFolder), c.title);
}

// The bare name appears only if the part before it equals the current folder. For "C:\" no second
// backslash may be added before comparing, or "C:\board1.tsp" would not match.
INSTANTIATE_TEST_SUITE_P(
    Forms, WindowTitleTest,
    testing::Values(TitleCase{"", false, "C:\\Designs", "Vantrel - [Untitled]"},
                    TitleCase{"", true, "C:\\Designs", "Vantrel - [Untitled *]"},
                    TitleCase{"C:\\Designs\\board1.tsp", false, "C:\\Designs",
                              "Vantrel - [board1.tsp]"},
                    // A root folder already ends with its backslash.
                    TitleCase{"C:\\board1.tsp", false, "C:\\", "Vantrel - [board1.tsp]"},
                    TitleCase{"C:\\Designs\\board1.tsp", true, "C:\\Other",
                              "Vantrel - [C:\\Designs\\board1.tsp *]"},
                    // The folder comparison is case-sensitive and does not look into subfolders.
                    TitleCase{"C:\\Designs\\board1.tsp", false, "c:\\designs",
                              "Vantrel - [C:\\Designs\\board1.tsp]"},
                    TitleCase{"C:\\Designs\\sub\\board1.tsp", false, "C:\\Designs",
                              "Vantrel - [C:\\Designs\\sub\\board1.tsp]"}));

} // namespace
