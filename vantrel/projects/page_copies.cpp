#include "projects/page_copies.h"

#include <array>

#include "app/shell_settings.h"

namespace {

// Each shown text and the project field it stands for.
struct TextBinding {
    std::string ProjectPageCopies::*copy;
    std::string ShellSettings::*field;
};

const std::array<TextBinding, 6> kTextBindings{{
    {&ProjectPageCopies::engineer, &ShellSettings::userName},
    {&ProjectPageCopies::description, &ShellSettings::description},
    {&ProjectPageCopies::schematicPath, &ShellSettings::schematicDesign},
    {&ProjectPageCopies::boardPath, &ShellSettings::boardDesign},
    {&ProjectPageCopies::date, &ShellSettings::lastModified},
    {&ProjectPageCopies::number, &ShellSettings::version},
}};

bool IsChecked(int state) {
    return state == 1;
}

} // namespace

ProjectPageCopies CopiesOfProject(const ShellSettings& settings) {
    ProjectPageCopies copies;
    LoadCopiesFromProject(copies, settings);
    copies.autoUpdate = settings.autoUpdate ? 1 : 0;
    return copies;
}

void LoadCopiesFromProject(ProjectPageCopies& copies, const ShellSettings& settings) {
    for (const auto& binding : kTextBindings)
        copies.*binding.copy = settings.*binding.field;
}

bool CopiesDifferFromProject(const ProjectPageCopies& copies, const ShellSettings& settings) {
    for (const auto& binding : kTextBindings) {
        if (copies.*binding.copy != settings.*binding.field) return true;
    }
    return IsChecked(copies.autoUpdate) != settings.autoUpdate;
}

void ApplyCopiesToProject(const ProjectPageCopies& copies, ShellSettings& settings) {
    for (const auto& binding : kTextBindings)
        settings.*binding.field = copies.*binding.copy;
    settings.autoUpdate = IsChecked(copies.autoUpdate);
}
