#pragma once
// Lines the program adds to its console texts: a reason for a refusal, a
// warning about a part left out. They go to standard error, one line each,
// beginning with the program's name, so that standard output keeps exactly
// the console texts that callers and scripts read.

#include <string_view>

// Writes "kitsplay: <text>" and a line end to standard error. A failed
// write is not an error of the run: the line only explains.
void PrintDiagnostic(std::string_view text);
