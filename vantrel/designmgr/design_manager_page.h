#pragma once
// The Design Manager page (tab 1) of the main window. For now it only shows
// its controls; they do nothing yet.

#include "framework/property_page.h"
#include "resources/resource_ids.h"

class CDesignManager : public CPropertyPage {
  public:
    static constexpr int kResourceId = IDD_DESIGN_MANAGER_PAGE;

    CDesignManager() : CPropertyPage(kResourceId) {}
};
