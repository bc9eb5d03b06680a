#pragma once
// The E-mail page (tab 2) of the main window. For now it only shows its
// controls; they do nothing yet.

#include "framework/property_page.h"
#include "resources/resource_ids.h"

class CEmail : public CPropertyPage {
  public:
    static constexpr int kResourceId = IDD_EMAIL_PAGE;

    CEmail() : CPropertyPage(kResourceId) {}
};
