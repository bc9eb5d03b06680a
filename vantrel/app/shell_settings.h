#pragma once
// The shell's one settings record: the suite's and the shell's settings and,
// with them, the open project's record, whose meaning belongs to the
// projects module. The rules that load and save it are in
// app/settings_rules.h, their run against the real stores in
// app/settings_loader.h.

#include "common/suite_settings.h"
#include "projects/project_data.h"

class ShellSettings : public SuiteSettings, public ProjectData {};
