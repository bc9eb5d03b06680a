#pragma once
// The settings rules (app/settings_rules.h) run against the real stores:
// the per-user registry and Tessaron.ini.

class ShellSettings;

// The user's settings, then the suite profile; false, after telling the
// user "Could not open Tessaron.ini", when there is no suite profile.
bool LoadSettings(ShellSettings& settings);
bool WriteSuiteProfile(const ShellSettings& settings);
void SaveUserSettings(const ShellSettings& settings);
