#include "support/run_failure.h"

#include "support/diagnostic.h"
#include "support/message.h"

int FailWith(const char* format, const char* path) {
    PrintMessage(format, path);
    return 1;
}

int FailWith(const char* format, const char* path, const std::string& reason) {
    PrintMessage(format, path);
    ReportReason(path, reason);
    return 1;
}

void ReportReason(const char* path, const std::string& reason) {
    PrintDiagnostic(std::string(path) + ": " + reason);
}
