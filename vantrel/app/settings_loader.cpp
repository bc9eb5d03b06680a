/*
 * Each function builds its own Win32SettingsStore from the current application, which must
 * therefore exist first, and leaves the work to the settings rules.
 */
#include "app/settings_loader.h"

#include "app/settings_rules.h"
#include "app/shell_settings.h"
#include "app/win32_settings_store.h"
#include "framework/message_box.h"
#include "framework/win_app.h"

bool LoadSettings(ShellSettings& settings) {
    Win32SettingsStore store(*CurrentApp());
    ReadUserSettings(settings, store);
    // On failure the user settings read above stay in the record.
    if (!ReadSuiteProfile(settings, store)) {
        ShowMessage("Could not open Tessaron.ini");
        return false;
    }
    return true;
}

bool WriteSuiteProfile(const ShellSettings& settings) {
    Win32SettingsStore store(*CurrentApp());
    return WriteSuiteProfile(settings, store);
}

void SaveUserSettings(const ShellSettings& settings) {
    Win32SettingsStore store(*CurrentApp());
    SaveUserSettings(settings, store);
}
