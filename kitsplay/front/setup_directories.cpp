#include "front/setup_directories.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "model/paths.h"
#include "support/dosfile.h"
#include "support/message.h"
#include "support/setup_file.h"

namespace {

// Without its final backslashes and spelled as in paths; true when it is
// still longer than a folder may be.
bool Settle(char* folder) {
    size_t length = std::strlen(folder);
    while (length > 0 && folder[length - 1] == '\\')
        folder[--length] = '\0';
    const std::string spelled = PathSpelling(folder);
    std::memcpy(folder, spelled.c_str(), spelled.size() + 1);
    return length > static_cast<size_t>(kSetupFolderMax);
}

// The setup file's LIBPA goes into library_dir, its other_keyword into
// other_dir; the keywords of values too long go into the folders' flags.
void ReadEditorSetup(const char* file_name, const char* reading, const char* other_keyword,
                     char* library_dir, char* other_dir, SetupFolders& folders) {
    if (FileExists(file_name)) {
        // One character more than a folder may have is read, to tell a value
        // that is too long; a folder holds that much and more.
        const auto read = static_cast<uint8_t>(kSetupFolderMax + 1);
        KeywordEntry table[] = {
            {"LIBPA", library_dir, kKeywordText, read},
            {"", other_dir, kKeywordText, read},
            {"", nullptr, 0, 0},
        };
        std::strncpy(table[1].name, other_keyword, sizeof(table[1].name) - 1);
        ReadSetupFile(file_name, table, false);
        PrintMessage(reading);
    }
    folders.library_dir_too_long = Settle(library_dir) ? "LIBPA" : nullptr;
    folders.output_dir_too_long = Settle(other_dir) ? other_keyword : nullptr;
}

} // namespace

void ReadSetupDirectories(char mode, SetupFolders& folders) {
    if (mode == 'C')
        ReadEditorSetup("QUILN.SET", "Reading QUILN.SET.\r\n\r\n", "SCHPA", folders.sch_lib_dir,
                        folders.sheet_dir, folders);
    else if (mode == 'B')
        ReadEditorSetup("PLEXR.SET", "Reading PLEXR.SET.\r\n\r\n", "DDFPA", folders.board_lib_dir,
                        folders.design_dir, folders);
}
