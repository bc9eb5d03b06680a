/*
 * Gives a project its starting values and formats its date. The constructor and the later resets
 * share ResetProject, so a new record and a cleared one agree in the fields it sets.
 */
#include "projects/project_data.h"

#include <cstdio>

std::string FormatProjectDate(std::time_t when) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &when);
#else
    localtime_r(&when, &local);
#endif
    char text[32];
    // tm_mon counts from 0 and tm_year from 1900: month 2 and year 124 on day 5 give
    // "05-Mar-2024".
    std::snprintf(text, sizeof(text), "%02d-%s-%04d", local.tm_mday, kMonths[local.tm_mon],
                  local.tm_year + 1900);
    return text;
}

ProjectData::ProjectData() {
    ResetProject(*this);
}

void ResetProject(ProjectData& project) {
    project.modified = false;
    project.description.clear();
    project.schematicDesign.clear();
    project.boardDesign.clear();
    project.projectFile.clear();
    project.version = "1.00";
    project.lastModified = FormatProjectDate(std::time(nullptr));
}
