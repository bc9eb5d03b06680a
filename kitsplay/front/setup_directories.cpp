#include "front/setup_directories.h"

#include <cstring>

#include "support/dosfile.h"
#include "support/message.h"
#include "support/setup_file.h"
#include "support/text_case.h"

namespace {

void Settle(char* folder) {
    size_t length = std::strlen(folder);
    while (length > 0 && folder[length - 1] == '\\')
        folder[--length] = '\0';
    UpperCaseInPlace(folder);
}

// The setup file's LIBPA goes into library_dir, its other_keyword into
// other_dir.
void ReadEditorSetup(const char* file_name, const char* reading, const char* other_keyword,
                     char* library_dir, char* other_dir) {
    if (FileExists(file_name)) {
        KeywordEntry table[] = {
            {"LIBPA", library_dir, kKeywordText, kPathMax},
            {"", other_dir, kKeywordText, kPathMax},
            {"", nullptr, 0, 0},
        };
        std::strncpy(table[1].name, other_keyword, sizeof(table[1].name) - 1);
        ReadSetupFile(file_name, table, false);
        PrintMessage(reading);
    }
    Settle(library_dir);
    Settle(other_dir);
}

} // namespace

void ReadSetupDirectories(char mode, SetupFolders& folders) {
    if (mode == 'C')
        ReadEditorSetup("QUILN.SET", "Reading QUILN.SET.\r\n\r\n", "SCHPA", folders.sch_lib_dir,
                        folders.sheet_dir);
    else if (mode == 'B')
        ReadEditorSetup("PLEXR.SET", "Reading PLEXR.SET.\r\n\r\n", "DDFPA", folders.board_lib_dir,
                        folders.design_dir);
}
