#include "projects/project_data.h"

#include <cstdio>

#include "app/shell_settings.h"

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
    std::snprintf(text, sizeof(text), "%02d-%s-%04d", local.tm_mday, kMonths[local.tm_mon],
                  local.tm_year + 1900);
    return text;
}

void ResetProject(ShellSettings& settings) {
    settings.modified = false;
    settings.description.clear();
    settings.schematicDesign.clear();
    settings.boardDesign.clear();
    settings.projectFile.clear();
    settings.version = "1.00";
    settings.lastModified = FormatProjectDate(std::time(nullptr));
}
