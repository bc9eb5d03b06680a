#pragma once
// What the compiler and lister stand-ins keep of every start, for the tests
// and the demo to look at: "<current folder>> <command line>" appended as
// one line to <program folder>\<program name>.log.

#include <string>

void RecordStart();
// A note on what the program found, "  " and the note on a line of its own.
void RecordNote(const std::string& note);

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& bytes);
