#pragma once
// The shell's one settings record. It also holds the open project's fields
// (the project group: autoUpdate, modified, userName as engineer,
// description, schematicDesign, boardDesign, projectFile, version,
// lastModified), whose meaning belongs to the projects module.

#include <cstdint>
#include <string>

class ShellSettings {
  public:
    ShellSettings();
    virtual ~ShellSettings() = default;

    bool LoadSettings();
    void ReadUserSettings();
    bool ReadSuiteProfile();
    bool WriteSuiteProfile();
    void SaveUserSettings();

    bool HasLogFile() const { return !logFile.empty(); }
    bool HasSchematicDesign() const { return !schematicDesign.empty(); }
    bool HasBoardDesign() const { return !boardDesign.empty(); }

    bool showTipsAtStartup = true;
    bool designManagerActive = true;
    bool autoUpdate = false;
    bool modified = false;
    int32_t tipNumber = 0;
    std::string userName;
    std::string description;
    std::string execPath;
    std::string projectPath;
    std::string libraryPath;
    std::string pcbsPath;
    std::string sheetPath;
    std::string boardEditor;
    std::string schematicEditor;
    std::string libraryManager;
    std::string lastFile;
    std::string schematicDesign;
    std::string boardDesign;
    std::string logFile;
    std::string projectFile;
    std::string version = "1.00";
    std::string lastModified;
};
