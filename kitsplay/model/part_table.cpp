/*
 * Words the diagnostic for an overfull library; any negative count, not just -1, reads as a
 * directory without end.
 */
#include "model/part_table.h"

#include <string>

#include "support/diagnostic.h"

void ReportTooManyParts(const char* library_path, long count) {
    const std::string held =
        count < 0 ? "more, and its directory has no end" : std::to_string(count);
    PrintDiagnostic(std::string(library_path) + ": a library holds at most " +
                    std::to_string(kMaxParts) + " parts; this one holds " + held);
}
