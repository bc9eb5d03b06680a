/*
 * Formats the report on the stack, with one byte beyond kMessageMax for the closing NUL, then
 * shows it.
 */
#include "support/assertion.h"

#include "support/console.h"
#include "support/format.h"

void ReportAssertion(const char* expression, const char* module, int line) {
    char report[kMessageMax + 1];
    size_t length =
        FormatInto(report, "Assertion failed: %s, file %s, line %d\n", expression, module, line);
    WriteTerminal(report, length);
}
