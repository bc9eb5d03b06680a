#pragma once
// The open project's record: what its file holds, and the two switches that
// go with it. The settings record of the application holds it.

#include <ctime>
#include <string>

struct ProjectData {
    // A new, untitled project dated today.
    ProjectData();

    bool HasSchematicDesign() const { return !schematicDesign.empty(); }
    bool HasBoardDesign() const { return !boardDesign.empty(); }

    bool autoUpdate = false;
    bool modified = false;
    std::string userName; // the engineer
    std::string description;
    std::string schematicDesign;
    std::string boardDesign;
    std::string projectFile;
    std::string version = "1.00";
    std::string lastModified;
};

// "%d-%b-%Y" with English month names whatever the user's locale.
std::string FormatProjectDate(std::time_t when);

// Clears modified, description, the two designs and projectFile, sets version
// "1.00" and the date to today. userName and autoUpdate stay.
void ResetProject(ProjectData& project);
