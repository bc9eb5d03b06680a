#pragma once
// The E-mail page (tab 2) of the main window: a question to the support
// department, sent through the user's mail client with the chosen project
// files attached.

#include <string>

#include "framework/property_page.h"
#include "resources/resource_ids.h"

class ShellWindow;
struct ProjectData;
struct SuiteSettings;

class CEmail : public CPropertyPage {
  public:
    static constexpr int kResourceId = IDD_EMAIL_PAGE;

    CEmail(SuiteSettings& settings, const ProjectData& project, ShellWindow& window);

    // A box is enabled while the project has its file's path; a box that
    // gets disabled is also unticked.
    void RefreshIncludeBoxes();
    // The "Send e-mail" button.
    void OnSendSupportMail();
    // Each second while this page's tab is selected: RefreshIncludeBoxes.
    void OnTick(bool selected) override;

  protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    SuiteSettings& settings_;
    const ProjectData& project_;
    ShellWindow& window_;
    // Kept for the whole run: the comment stays on the page after sending.
    std::string comment_ = "Enter your comments here:";
};
