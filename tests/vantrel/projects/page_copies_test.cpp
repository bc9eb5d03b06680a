/*
 * Checks the editable copies of a project's fields: taking them from the project, telling whether
 * they differ and writing them back. The fixture supplies a filled project, and the parameterised
 * test changes one copy at a time, then compares, applies and compares again.
 */
#include "projects/page_copies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "projects/project_data.h"

namespace {

class PageCopiesTest : public testing::Test {
  protected:
    void SetUp() override {
        project.userName = "Eng";
        project.description = "Desc";
        project.lastModified = "01-Feb-2003";
        project.version = "1.00";
        project.schematicDesign = "C:\\a.tssch";
        project.boardDesign = "C:\\a.ddf";
        project.autoUpdate = true;
    }
    ProjectData project;
};

TEST_F(PageCopiesTest, CopiesOfProjectDoNotDiffer) {
    EXPECT_FALSE(CopiesDifferFromProject(CopiesOfProject(project), project));
}

struct ChangeCase {
    const char* name;
    std::function<void(ProjectPageCopies&)> change;
};

class PageCopyChangeTest : public PageCopiesTest, public testing::WithParamInterface<ChangeCase> {};

// As one copy changes per case, a field left out of the comparison fails the first check, and one
// left out of applying fails the second.
TEST_P(PageCopyChangeTest, AnyChangedCopyDiffersAndApplyingMakesThemEqual) {
    auto copies = CopiesOfProject(project);
    GetParam().change(copies);
    EXPECT_TRUE(CopiesDifferFromProject(copies, project));
    ApplyCopiesToProject(copies, project);
    EXPECT_FALSE(CopiesDifferFromProject(copies, project));
}

// Several changes are tiny, so that only an exact comparison sees them: the engineer and the board
// path change in letter case alone, the description gains a space, and 1.00 becomes 1.0.
INSTANTIATE_TEST_SUITE_P(
    Copies, PageCopyChangeTest,
    testing::Values(ChangeCase{"Engineer", [](ProjectPageCopies& c) { c.engineer = "eng"; }},
                    ChangeCase{"Description", [](ProjectPageCopies& c) { c.description += ' '; }},
                    ChangeCase{"Date", [](ProjectPageCopies& c) { c.date = "02-Feb-2003"; }},
                    ChangeCase{"Number", [](ProjectPageCopies& c) { c.number = "1.0"; }},
                    ChangeCase{"Schematic", [](ProjectPageCopies& c) { c.schematicPath = ""; }},
                    ChangeCase{"Board", [](ProjectPageCopies& c) { c.boardPath = "C:\\A.ddf"; }},
                    ChangeCase{"AutoUpdate", [](ProjectPageCopies& c) { c.autoUpdate = 0; }}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(PageCopiesTest, OnlyACheckedBoxCountsAsSet) {
    auto copies = CopiesOfProject(project);
    // Not zero, but not set either: taken as true it would equal the project's true and no
    // difference would show.
    copies.autoUpdate = 2;
    EXPECT_TRUE(CopiesDifferFromProject(copies, project));
    ApplyCopiesToProject(copies, project);
    EXPECT_FALSE(project.autoUpdate);
}

TEST_F(PageCopiesTest, LoadingLeavesTheAutoUpdateCopy) {
    ProjectPageCopies copies;
    LoadCopiesFromProject(copies, project);
    // The project's value is true, so 0 shows that loading skipped this copy, which
    // CopiesOfProject does take.
    EXPECT_EQ(copies.autoUpdate, 0);
    EXPECT_EQ(copies.engineer, "Eng");
    EXPECT_EQ(copies.boardPath, "C:\\a.ddf");
    EXPECT_EQ(copies.number, "1.00");
}

} // namespace
