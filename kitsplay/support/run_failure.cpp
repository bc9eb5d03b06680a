#include "support/run_failure.h"

#include "support/diagnostic.h"
#include "support/message.h"

namespace {

// The line on standard error that says why path was refused.
void ReportReason(const char* path, const std::string& reason) {
    PrintDiagnostic(std::string(path) + ": " + reason);
}

} // namespace

int FailWith(const char* format, const char* path) {
    PrintMessage(format, path);
    return 1;
}

int FailWith(const char* format, const char* path, const std::string& reason) {
    PrintMessage(format, path);
    ReportReason(path, reason);
    return 1;
}
