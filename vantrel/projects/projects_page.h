#pragma once
// The Projects page: shows and edits the open project.

#include "framework/property_page.h"
#include "projects/page_copies.h"
#include "resources/resource_ids.h"

class ShellWindow;
struct DesignBrowse;
struct ProjectData;
struct SuiteSettings;

class CProjects : public CPropertyPage {
  public:
    static constexpr int kResourceId = IDD_PROJECTS_PAGE;

    // The page shows and edits project; the browse buttons start in the
    // folders of settings; window writes the suite profile after an edit.
    CProjects(ProjectData& project, SuiteSettings& settings, ShellWindow& window);

    // Shows the project's texts; the auto-update box keeps its state.
    void LoadPageFromProject();
    bool PageDiffersFromProject() const;
    // Takes the controls and copies them into the project.
    void ApplyPageToProject();
    // Brings design paths that changed elsewhere (the Design Manager) onto the page.
    void SyncDesignPaths();
    // Each second: SyncDesignPaths.
    void OnTick(bool selected) override;

  protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    void OnEdited();
    void OnNumberLostFocus();
    void BrowseForDesign(const DesignBrowse& browse);
    void ApplyIfChanged();

    ProjectData& project_;
    SuiteSettings& settings_;
    ShellWindow& window_;
    ProjectPageCopies copies_;
};
