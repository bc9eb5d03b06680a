#pragma once
// The Design Manager page (tab 1) of the main window: the switch of the
// Design Manager and its latest results line. It runs the log watcher on
// the main window's tick.

#include <string>

#include "designmgr/design_log_watcher.h"
#include "designmgr/results_text.h"
#include "framework/property_page.h"
#include "resources/resource_ids.h"

class ShellWindow;
struct ProjectData;
struct SuiteSettings;

class CDesignManager : public CPropertyPage {
  public:
    static constexpr int kResourceId = IDD_DESIGN_MANAGER_PAGE;

    CDesignManager(SuiteSettings& settings, ProjectData& project, ShellWindow& window);

    // The results line shows text.
    void SetResults(const std::string& text);
    // Each second, first of the tick's steps: one pass of the log watcher.
    void OnTick(bool selected) override;

  protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    SuiteSettings& settings_;
    ShellWindow& window_;
    // Page copies: the switch (1 ticked) and the results text.
    int switchCopy_ = 0;
    std::string resultsCopy_;
    CResultsText resultsText_;
    CDesignLogWatcher logWatcher_;
};
