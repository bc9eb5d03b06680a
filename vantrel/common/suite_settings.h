#pragma once
// The shell's settings apart from the open project: where the suite's
// programs, folders and Design Manager log are, and the shell's own switches.
// Loaded and saved by the application (app/settings_rules.h).

#include <cstdint>
#include <string>

// Where support questions go unless Tessaron.ini names another address.
inline constexpr char kDefaultSupportAddress[] = "support@example.com";

struct SuiteSettings {
    bool HasLogFile() const { return !logFile.empty(); }

    bool showTipsAtStartup = true;
    bool designManagerActive = true;
    int32_t tipNumber = 0;
    std::string execPath;
    std::string projectPath;
    std::string libraryPath;
    std::string pcbsPath;
    std::string sheetPath;
    std::string boardEditor;
    std::string schematicEditor;
    std::string libraryManager;
    std::string lastFile;
    std::string logFile;
    // The support department's mail address ("SupportAddress" of "Common").
    std::string supportAddress = kDefaultSupportAddress;
    // The maker's web site, whose update page Live Update opens; empty for
    // the default.
    std::string updateSite;
};
