#include "app/shell_settings.h"

#include "app/settings_rules.h"
#include "app/shell_app.h"
#include "app/win32_settings_store.h"
#include "framework/message_box.h"

bool ShellSettings::LoadSettings() {
    ReadUserSettings();
    if (!ReadSuiteProfile()) {
        ShowMessage("Could not open Tessaron.ini");
        return false;
    }
    return true;
}

void ShellSettings::ReadUserSettings() {
    Win32SettingsStore store(ShellApp());
    ::ReadUserSettings(*this, store);
}

bool ShellSettings::ReadSuiteProfile() {
    Win32SettingsStore store(ShellApp());
    return ::ReadSuiteProfile(*this, store);
}

bool ShellSettings::WriteSuiteProfile() {
    Win32SettingsStore store(ShellApp());
    return ::WriteSuiteProfile(*this, store);
}

void ShellSettings::SaveUserSettings() {
    Win32SettingsStore store(ShellApp());
    ::SaveUserSettings(*this, store);
}
