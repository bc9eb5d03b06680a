#pragma once
// The E-mail page (tab 2) of the main window: support mail with the
// project's files attached.

#include "framework/property_page.h"

class CEmail : public CPropertyPage {
  public:
    static constexpr int kResourceId = 134;

    CEmail() : CPropertyPage(kResourceId) {}
};
