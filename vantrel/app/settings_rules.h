#pragma once
// How the settings record is loaded from and saved to its stores.

class SettingsStore;
class ShellSettings;

void ReadUserSettings(ShellSettings& settings, const SettingsStore& store);
// False, changing nothing, when Tessaron.ini is missing from the Windows folder.
bool ReadSuiteProfile(ShellSettings& settings, SettingsStore& store);
// False, writing nothing, when Tessaron.ini is missing.
bool WriteSuiteProfile(const ShellSettings& settings, SettingsStore& store);
void SaveUserSettings(const ShellSettings& settings, SettingsStore& store);
