#include "projects/page_copies.h"

#include "app/shell_settings.h"

namespace {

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
    copies.boardPath = settings.boardDesign;
    copies.schematicPath = settings.schematicDesign;
    copies.date = settings.lastModified;
    copies.engineer = settings.userName;
    copies.description = settings.description;
    copies.number = settings.version;
}

bool CopiesDifferFromProject(const ProjectPageCopies& copies, const ShellSettings& settings) {
    return copies.engineer != settings.userName || copies.description != settings.description ||
           copies.date != settings.lastModified || copies.number != settings.version ||
           copies.schematicPath != settings.schematicDesign ||
           copies.boardPath != settings.boardDesign ||
           IsChecked(copies.autoUpdate) != settings.autoUpdate;
}

void ApplyCopiesToProject(const ProjectPageCopies& copies, ShellSettings& settings) {
    settings.userName = copies.engineer;
    settings.description = copies.description;
    settings.schematicDesign = copies.schematicPath;
    settings.boardDesign = copies.boardPath;
    settings.lastModified = copies.date;
    settings.version = copies.number;
    settings.autoUpdate = IsChecked(copies.autoUpdate);
}
