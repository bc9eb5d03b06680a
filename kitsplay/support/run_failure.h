#pragma once
// How kitsplay reports a failure, in every layer:
// - An operation that can fail returns bool, or, where its caller must tell
//   failures apart, a small enum (CopyResult). The message that says why is
//   printed once, through PrintMessage, by the first function up the chain
//   that knows which file to name, often the operation itself; each comment
//   says which ("false after its message", or "without a message"). No
//   caller adds a second message.
// - A run and the program return the exit status: 0, or 1 after a failure.
// - A failure of the console or of memory ends the program at once through
//   FatalExit (status 255).
// - Why, where the console text does not say it, is one more line on
//   standard error (PrintDiagnostic): the system's reason after "Cannot
//   open" or "Cannot create", for instance.
// The keyword scanner and the setup-file reader keep the int results of
// their published interface (0 or kScanEnd; 0 or 1).

#include <string>

// The end of a failed run: one message naming a file, then status 1. Prints
// format with path (through PrintMessage) and returns 1.
int FailWith(const char* format, const char* path);
// The same, with the line "<path>: <reason>" on standard error after it.
int FailWith(const char* format, const char* path, const std::string& reason);
