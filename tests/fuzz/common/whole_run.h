#pragma once
// The program's whole run, called in-process as main would call it, with the
// checks of what a run never does.

#include <cstddef>
#include <cstdint>

class FuzzFolder;

// Writes the input as the library FUZZ.LIB into the folder and runs kitsplay
// with the mode ("/B" or "/C") on it one of three ways, chosen by the size of
// the input, so that an input always takes the same way: parts only, placed
// on a searched page, or placed on a small given page. Every run starts from
// the program's initial options, as the argument reader resets them.
// The run's files may grow to 64 KB only (a file-size limit, with SIGXFSZ
// ignored as the program's main ignores it), more than twice what the
// largest seed makes: a small library can describe a sheet or design of
// megabytes, which would make one run take a second, and ending it as a
// failed write fuzzes that path as well.
// Aborts when the run changed the library, left a file in the folder other
// than the library and its design or sheet, or kept a file descriptor open;
// and when a run that ended with status 0 or 2 wrote a page that the picture
// tool's reader refuses, that defines other parts than the library's whole
// ones (worked out apart, expected_parts.h), or whose status does not say
// whether parts were left out.
void RunOnePlacement(const char* mode, const FuzzFolder& folder, const uint8_t* data, size_t size);
