#pragma once
// The open project's fields live in ShellSettings; these set them to a new,
// untitled project.

#include <ctime>
#include <string>

class ShellSettings;

// "%d-%b-%Y" with English month names whatever the user's locale.
std::string FormatProjectDate(std::time_t when);

// Clears modified, description, the two designs and projectFile, sets version
// "1.00" and the date to today. userName, autoUpdate and settings stay.
void ResetProject(ShellSettings& settings);
