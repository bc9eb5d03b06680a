#pragma once
// The shell's one settings record: the suite's and the shell's settings and,
// with them, the open project's record, whose meaning belongs to the
// projects module.

#include "common/suite_settings.h"
#include "projects/project_data.h"

class ShellSettings : public SuiteSettings, public ProjectData {
  public:
    // From and to the real stores (the per-user registry and Tessaron.ini);
    // the rules themselves are in app/settings_rules.h.
    bool LoadSettings();
    void ReadUserSettings();
    bool ReadSuiteProfile();
    bool WriteSuiteProfile();
    void SaveUserSettings();
};
