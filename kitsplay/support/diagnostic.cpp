/*
 * Joins prefix, text and line feed first, so one fwrite carries the line.
 */
#include "support/diagnostic.h"

#include <cstdio>
#include <string>

void PrintDiagnostic(std::string_view text) {
    std::string line = "kitsplay: ";
    line.append(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}
