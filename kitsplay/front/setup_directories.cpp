/*
 * Decides the folders used for libraries and output files. Built-in names stand unless the mode's
 * setup file exists and overrides them through its keyword table; Settle then brings both folders
 * into one form. ReadSetupDirectories must run before paths are built from these folders.
 */
#include "front/setup_directories.h"

#include <cstring>

#include "support/dosfile.h"
#include "support/message.h"
#include "support/setup_file.h"
#include "support/text_case.h"

char SchLibDir[kPathMax + 1] = "QLLIB\\";
char SheetDir[kPathMax + 1] = "SCH\\";
char BoardLibDir[kPathMax + 1] = "PXLIB\\";
char DesignDir[kPathMax + 1] = "PCBS\\";

namespace {

// ReadSetupFile gets no count, so the null entry must stay last.
const KeywordEntry kSchematicKeywords[] = {
    {"LIBPA", SchLibDir, kKeywordText, kPathMax},
    {"SCHPA", SheetDir, kKeywordText, kPathMax},
    {"", nullptr, 0, 0},
};

const KeywordEntry kBoardKeywords[] = {
    {"LIBPA", BoardLibDir, kKeywordText, kPathMax},
    {"DDFPA", DesignDir, kKeywordText, kPathMax},
    {"", nullptr, 0, 0},
};

// MakePath puts the separator back, so "SCH\" can become "SCH" here.
void Settle(char* folder) {
    size_t length = std::strlen(folder);
    while (length > 0 && folder[length - 1] == '\\')
        folder[--length] = '\0';
    UpperCaseInPlace(folder);
}

void ReadEditorSetup(const char* file_name, const char* reading, const KeywordEntry* table,
                     char* library_dir, char* other_dir) {
    if (FileExists(file_name)) {
        ReadSetupFile(file_name, table, false);
        PrintMessage(reading);
    }
    // Outside the if, so that the built-in folders are settled too when there is no setup file.
    Settle(library_dir);
    Settle(other_dir);
}

} // namespace

void ReadSetupDirectories(char mode) {
    if (mode == 'C')
        ReadEditorSetup("QUILN.SET", "Reading QUILN.SET.\r\n\r\n", kSchematicKeywords, SchLibDir,
                        SheetDir);
    else if (mode == 'B')
        ReadEditorSetup("PLEXR.SET", "Reading PLEXR.SET.\r\n\r\n", kBoardKeywords, BoardLibDir,
                        DesignDir);
}
