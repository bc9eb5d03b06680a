#include "designmgr/design_manager_page.h"

#include "common/shell_window.h"
#include "common/suite_settings.h"

CDesignManager::CDesignManager(SuiteSettings& settings, ProjectData& project, ShellWindow& window)
    : CPropertyPage(kResourceId, IDC_DESIGN_MANAGER_ACTIVE), settings_(settings), window_(window),
      logWatcher_(settings, project, window,
                  [this](const std::string& text) { SetResults(text); }) {}

void CDesignManager::DoDataExchange(DataExchange& exchange) {
    exchange.Check(IDC_DESIGN_MANAGER_ACTIVE, switchCopy_);
    exchange.Text(IDC_RESULTS, resultsCopy_);
}

bool CDesignManager::OnInitDialog() {
    resultsText_.SubclassDlgItem(IDC_RESULTS, hwnd());
    switchCopy_ = settings_.designManagerActive ? 1 : 0;
    UpdateData(false);
    return true;
}

bool CDesignManager::OnCommand(int id, int code, HWND control) {
    if (id != IDC_DESIGN_MANAGER_ACTIVE) return CPropertyPage::OnCommand(id, code, control);
    if (code == BN_CLICKED) {
        // The tick must be read into switchCopy_ before the setting is taken from it; the profile
        // is written at once with the new value.
        UpdateData(true);
        settings_.designManagerActive = switchCopy_ == 1;
        window_.WriteSuiteProfile();
    }
    return true;
}

void CDesignManager::SetResults(const std::string& text) {
    resultsCopy_ = text;
    // Text that arrives before the window exists is only kept; OnInitDialog shows it later.
    if (hwnd() != nullptr) UpdateData(false);
}

// The argument is ignored, so the log is watched whichever page is selected.
void CDesignManager::OnTick(bool) {
    logWatcher_.CheckDesignLog();
}
