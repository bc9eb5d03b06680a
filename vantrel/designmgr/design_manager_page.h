#pragma once
// The Design Manager page (tab 1) of the main window.

#include "framework/property_page.h"

class CDesignManager : public CPropertyPage {
  public:
    static constexpr int kResourceId = 133;

    CDesignManager() : CPropertyPage(kResourceId) {}
};
