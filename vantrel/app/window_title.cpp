/*
 * Builds the title from left to right and closes the bracket last, so the mark for changes falls
 * inside it: a changed project without a file ends in "[Untitled *]".
 */
#include "app/window_title.h"

#include "common/path_helpers.h"

std::string BuildWindowTitle(const std::string& projectFile, bool modified,
                             const std::string& currentFolder) {
    std::string title = "Vantrel";
    if (projectFile.empty()) {
        title += " - [Untitled";
    } else {
        title += " - [";
        if (DirectoryOf(projectFile) == WithTrailingBackslash(currentFolder))
            title += FileNameOf(projectFile);
        else
            title += projectFile;
    }
    if (modified) title += " *";
    title += "]";
    return title;
}
