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

// table stores into library_dir and other_dir.
void ReadEditorSetup(const char* file_name, const char* reading, const KeywordEntry* table,
                     char* library_dir, char* other_dir) {
    if (FileExists(file_name)) {
        ReadSetupFile(file_name, table, false);
        PrintMessage(reading);
    }
    Settle(library_dir);
    Settle(other_dir);
}

} // namespace

void ReadSetupDirectories(char mode, SetupFolders& folders) {
    if (mode == 'C') {
        const KeywordEntry keywords[] = {
            {"LIBPA", folders.sch_lib_dir, kKeywordText, kPathMax},
            {"SCHPA", folders.sheet_dir, kKeywordText, kPathMax},
            {"", nullptr, 0, 0},
        };
        ReadEditorSetup("QUILN.SET", "Reading QUILN.SET.\r\n\r\n", keywords, folders.sch_lib_dir,
                        folders.sheet_dir);
    } else if (mode == 'B') {
        const KeywordEntry keywords[] = {
            {"LIBPA", folders.board_lib_dir, kKeywordText, kPathMax},
            {"DDFPA", folders.design_dir, kKeywordText, kPathMax},
            {"", nullptr, 0, 0},
        };
        ReadEditorSetup("PLEXR.SET", "Reading PLEXR.SET.\r\n\r\n", keywords, folders.board_lib_dir,
                        folders.design_dir);
    }
}
