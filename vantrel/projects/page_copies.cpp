/*
 * Moves values between the Projects page's copies and the open project. One table pairs the six
 * texts, and loading, comparing and applying all walk it, so a new text needs one new row. The
 * auto-update state is handled apart, because the page holds a check box state and the project a
 * bool.
 */
#include "projects/page_copies.h"

#include <array>

#include "projects/project_data.h"

namespace {

// Each shown text and the project field it stands for.
struct TextBinding {
    std::string ProjectPageCopies::*copy;
    std::string ProjectData::*field;
};

const std::array<TextBinding, 6> kTextBindings{{
    {&ProjectPageCopies::engineer, &ProjectData::userName},
    {&ProjectPageCopies::description, &ProjectData::description},
    {&ProjectPageCopies::schematicPath, &ProjectData::schematicDesign},
    {&ProjectPageCopies::boardPath, &ProjectData::boardDesign},
    {&ProjectPageCopies::date, &ProjectData::lastModified},
    {&ProjectPageCopies::number, &ProjectData::version},
}};

// A third, indeterminate state of 2 counts as not checked, so it does not differ from a project
// whose autoUpdate is false.
bool IsChecked(int state) {
    return state == 1;
}

} // namespace

ProjectPageCopies CopiesOfProject(const ProjectData& project) {
    ProjectPageCopies copies;
    // Fills the texts only, so the check box state has to be set separately.
    LoadCopiesFromProject(copies, project);
    copies.autoUpdate = project.autoUpdate ? 1 : 0;
    return copies;
}

void LoadCopiesFromProject(ProjectPageCopies& copies, const ProjectData& project) {
    for (const auto& binding : kTextBindings)
        copies.*binding.copy = project.*binding.field;
}

bool CopiesDifferFromProject(const ProjectPageCopies& copies, const ProjectData& project) {
    for (const auto& binding : kTextBindings) {
        if (copies.*binding.copy != project.*binding.field) return true;
    }
    return IsChecked(copies.autoUpdate) != project.autoUpdate;
}

// Overwrites all the bound fields, changed or not, and leaves the project's `modified` flag as it
// is.
void ApplyCopiesToProject(const ProjectPageCopies& copies, ProjectData& project) {
    for (const auto& binding : kTextBindings)
        project.*binding.field = copies.*binding.copy;
    project.autoUpdate = IsChecked(copies.autoUpdate);
}
