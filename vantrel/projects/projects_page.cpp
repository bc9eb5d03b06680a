#include "projects/projects_page.h"

#include <windows.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "common/path_helpers.h"
#include "common/path_limits.h"
#include "common/shell_window.h"
#include "common/suite_settings.h"
#include "framework/file_dialog.h"
#include "projects/project_data.h"
#include "projects/revision_number.h"
#include "resources/resource_ids.h"

namespace {

// Bounds what the user can type into the number field; EM_LIMITTEXT does not cut text that the
// program sets.
constexpr WPARAM kNumberLimit = 9;

// The first of the folders that a file dialog can start in.
std::string FirstFolder(std::initializer_list<std::string> folders) {
    // The order given is the order of preference; with no usable folder the result is empty.
    for (const auto& folder : folders) {
        std::string start = UsableDialogStart(folder).folder;
        if (!start.empty()) return start;
    }
    return std::string();
}

} // namespace

// What tells the two design rows' browse buttons apart.
struct DesignBrowse {
    const char* title;
    // copy and design must name the same row: the picked path is stored through copy and then
    // carried to the project through design.
    std::string ProjectPageCopies::*copy;
    std::string ProjectData::*design;
    // Where the dialog starts when the design names no folder.
    std::string SuiteSettings::*designFolder;
    std::vector<std::pair<std::string, std::string>> filters;
};

namespace {

const DesignBrowse kSchematicBrowse{"Select Quillon Schematic Design file",
                                    &ProjectPageCopies::schematicPath,
                                    &ProjectData::schematicDesign,
                                    &SuiteSettings::sheetPath,
                                    {{"Quillon files (*.tssch)", "*.tssch"},
                                     {"Old format Quillon files (*.sch)", "*.sch"},
                                     {"All Files (*.*)", "*.*"}}};

const DesignBrowse kBoardBrowse{"Select Plexor Design file",
                                &ProjectPageCopies::boardPath,
                                &ProjectData::boardDesign,
                                &SuiteSettings::pcbsPath,
                                {{"Plexor Design (*.ddf)", "*.ddf"}, {"All Files (*.*)", "*.*"}}};

} // namespace

CProjects::CProjects(ProjectData& project, SuiteSettings& settings, ShellWindow& window)
    : CPropertyPage(kResourceId, IDC_ENGINEER), project_(project), settings_(settings),
      window_(window) {}

void CProjects::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_ENGINEER, copies_.engineer);
    exchange.Text(IDC_DESCRIPTION, copies_.description);
    exchange.Check(IDC_AUTO_UPDATE, copies_.autoUpdate);
    exchange.Text(IDC_DATE, copies_.date);
    exchange.Text(IDC_NUMBER, copies_.number);
    exchange.Text(IDC_SCHEMATIC_PATH, copies_.schematicPath);
    exchange.Text(IDC_BOARD_PATH, copies_.boardPath);
}

bool CProjects::OnInitDialog() {
    copies_ = CopiesOfProject(project_);
    SendDlgItemMessageA(hwnd(), IDC_NUMBER, EM_LIMITTEXT, kNumberLimit, 0);
    UpdateData(false);
    return true;
}

// The argument is ignored, so the paths are synced whether or not the page is selected.
void CProjects::OnTick(bool) {
    SyncDesignPaths();
}

bool CProjects::OnCommand(int id, int code, HWND control) {
    switch (id) {
    case IDC_ENGINEER:
    case IDC_DESCRIPTION:
    case IDC_DATE:
        if (code == EN_CHANGE) OnEdited();
        return true;
    case IDC_NUMBER:
        // Typing is taken as it stands; cleaning waits until the focus leaves, so a half-typed
        // number is not rewritten under the user.
        if (code == EN_UPDATE) OnEdited();
        if (code == EN_KILLFOCUS) OnNumberLostFocus();
        return true;
    case IDC_AUTO_UPDATE:
        if (code == BN_CLICKED) OnEdited();
        return true;
    case IDC_BROWSE_SCHEMATIC:
        if (code == BN_CLICKED) BrowseForDesign(kSchematicBrowse);
        return true;
    case IDC_BROWSE_BOARD:
        if (code == BN_CLICKED) BrowseForDesign(kBoardBrowse);
        return true;
    default:
        return CPropertyPage::OnCommand(id, code, control);
    }
}

void CProjects::LoadPageFromProject() {
    LoadCopiesFromProject(copies_, project_);
    UpdateData(false);
}

// Compares the copies, not the controls: text that is still only in a control goes unseen until
// UpdateData(true) has run.
bool CProjects::PageDiffersFromProject() const {
    return CopiesDifferFromProject(copies_, project_);
}

void CProjects::ApplyPageToProject() {
    UpdateData(true);
    ApplyCopiesToProject(copies_, project_);
    window_.WriteSuiteProfile();
}

void CProjects::SyncDesignPaths() {
    // Equal paths end the work here, so the controls are not rewritten on every tick.
    if (copies_.schematicPath == project_.schematicDesign &&
        copies_.boardPath == project_.boardDesign) {
        return;
    }
    // UpdateData(false) below rewrites the other controls too, so their current contents are taken
    // first; otherwise text not yet in the copies would be lost.
    UpdateData(true);
    copies_.schematicPath = project_.schematicDesign;
    copies_.boardPath = project_.boardDesign;
    UpdateData(false);
}

void CProjects::ApplyIfChanged() {
    // The comparison has to come before the apply, which copies the page over the values it
    // compares with.
    if (!PageDiffersFromProject()) return;
    project_.modified = true;
    ApplyPageToProject();
}

void CProjects::OnEdited() {
    UpdateData(true);
    ApplyIfChanged();
}

void CProjects::OnNumberLostFocus() {
    UpdateData(true);
    copies_.number = CleanRevisionNumber(copies_.number);
    UpdateData(false);
    ApplyIfChanged();
}

void CProjects::BrowseForDesign(const DesignBrowse& browse) {
    FileDialogOptions options;
    options.title = browse.title;
    options.initialFolder = FirstFolder({DirectoryOf(project_.*browse.design),
                                         settings_.*browse.designFolder, settings_.projectPath});
    options.filters = browse.filters;
    std::string path;
    if (!ShowOpenFileDialog(window_.Owner(), options, path)) return;
    copies_.*browse.copy = path;
    UpdateData(false);
    // A log naming the old design must not bring it back.
    window_.DeleteDesignLog();
    if (!PageDiffersFromProject()) return;
    project_.modified = true;
    project_.*browse.design = copies_.*browse.copy;
}
