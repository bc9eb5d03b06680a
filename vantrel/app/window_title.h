#pragma once
// The text of the main window's title bar.

#include <string>

// "Vantrel - [name *]": the project file's name alone when it lies in
// currentFolder (compared byte for byte with a trailing backslash added),
// its whole path otherwise, "Untitled" without a file; " *" while modified.
std::string BuildWindowTitle(const std::string& projectFile, bool modified,
                             const std::string& currentFolder);
