#pragma once
// The support library's checks of its callers. A failed check is reported on
// the terminal, never on standard output, and the program goes on.

// Shows "Assertion failed: <expression>, file <module>, line <line>".
void ReportAssertion(const char* expression, const char* module, int line);
