/*
 * Passes this record to the free functions that hold the reading and writing rules, each time with
 * a fresh Win32SettingsStore on the running application.
 */
#include "app/shell_settings.h"

#include "app/settings_rules.h"
#include "app/win32_settings_store.h"
#include "framework/message_box.h"
#include "framework/win_app.h"

// The user settings are read first and stay loaded even when the suite profile fails and false is
// returned.
bool ShellSettings::LoadSettings() {
    ReadUserSettings();
    if (!ReadSuiteProfile()) {
        ShowMessage("Could not open Tessaron.ini");
        return false;
    }
    return true;
}

void ShellSettings::ReadUserSettings() {
    Win32SettingsStore store(*CurrentApp());
    ::ReadUserSettings(*this, store);
}

bool ShellSettings::ReadSuiteProfile() {
    Win32SettingsStore store(*CurrentApp());
    return ::ReadSuiteProfile(*this, store);
}

bool ShellSettings::WriteSuiteProfile() {
    Win32SettingsStore store(*CurrentApp());
    return ::WriteSuiteProfile(*this, store);
}

void ShellSettings::SaveUserSettings() {
    Win32SettingsStore store(*CurrentApp());
    ::SaveUserSettings(*this, store);
}
