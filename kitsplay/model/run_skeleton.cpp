/*
 * Drives one run from library to finished output, with the run's own steps called at fixed points.
 * The definitions gather in a temporary file while the parts are read, because the head that
 * precedes them in the output is written only after the page is settled. Every failure returns
 * before Commit, the call that puts the output in place.
 */
#include "model/run_skeleton.h"

#include <string>

#include "model/paths.h"
#include "support/message.h"
#include "support/open_file.h"
#include "support/run_failure.h"
#include "support/run_files.h"

// The default for a run that reads nothing besides the library.
bool RunSteps::OpenSources(const char*) {
    return true;
}

int RunDecompile(const char* library_path, const char* output_path, PartTable& parts,
                 const RunTexts& texts, RunSteps& steps) {
    PrintMessage(texts.opening, library_path);
    OpenFile library;
    if (!library.Open(library_path, "rb"))
        return FailWith(texts.cannot_open, library_path, library.FailureReason(library_path));
    // A step that returns false has printed its own message, so only the status is left to return.
    if (!steps.OpenSources(library_path)) return 1;
    PrintMessage(texts.creating, output_path);
    // Not on the stack: a stack that grows in the deepest steps of the run
    // after memory has run out ends the program with a fault, not with the
    // allocator's status.
    static char temp_path[kPathRoom];
    static char stand_in[kPathRoom];
    // Only the extension changes, so both files lie in the output's folder, and the two extensions
    // must differ or they would name one file.
    if (!SetExtension(temp_path, output_path, texts.temp_extension) ||
        !SetExtension(stand_in, output_path, texts.stand_in_extension))
        return FailWith("Cannot create %s.\r\n", temp_path,
                        "its path would be longer than " + std::to_string(kPathMax) +
                            " characters");
    // Declared before definitions, which works on files.temp(), and so destroyed after it.
    RunFiles files;
    if (!files.Start(library.get(), output_path, temp_path, stand_in)) return 1;

    LibraryReader reader(library.get());
    PartTexts definitions(reader, files.temp());
    if (!steps.ReadParts(reader, parts, definitions)) return 1;
    steps.SettlePage(parts);
    if (!definitions.Finish()) return FailWith(texts.cannot_write, temp_path);
    steps.WriteHead(files.design());

    // This reads the library as well as the temporary file, so both must still be open here.
    switch (definitions.WriteTo(files.design())) {
    case PartTextsWritten::kWritten:
        break;
    case PartTextsWritten::kTempUnread:
        return FailWith("Error reading %s\r\n", temp_path);
    case PartTextsWritten::kLibraryUnread:
        return FailWith("Error reading %s\r\n", library_path);
    case PartTextsWritten::kLibraryChanged:
        return FailWith("Error reading %s\r\n", library_path, "it changed while it was read");
    case PartTextsWritten::kOutputFailed:
        return FailWith(texts.cannot_write, output_path);
    }

    steps.WriteTail(parts, files.design());
    if (!files.Commit()) return FailWith(texts.cannot_write, output_path);
    // Parts left out do not stop the run: the output is already in place when 2 is returned.
    return steps.LeftPartsOut() ? 2 : 0;
}
