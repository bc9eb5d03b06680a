// Stand-in for the suite's library lister, for tests and demos:
//
//   shaperpt LIBRARY LISTING
//
// writes the listing of a board library (each shape's name, pad count and
// extent) into LISTING. The listing is written beside it under a temporary
// name and only then takes LISTING's name, so whoever waits for LISTING to
// appear finds it whole. Exit status 0 when the listing was written, 1 when
// not, 2 for a wrong command line; messages go to standard error.
//
// SHAPERPT_DELAY plays a slow lister: it waits that many milliseconds
// before it writes, and notes in its record when it wrote.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "shape_listing.h"
#include "standin_record.h"

namespace {

int Fail(const std::string& message, int status = 1) {
    std::cerr << "shaperpt: " << message << "\n";
    return status;
}

} // namespace

int main(int argc, char** argv) {
    RecordStart();
    if (argc != 3) return Fail("usage: shaperpt LIBRARY LISTING", 2);
    const std::string library = argv[1];
    const std::string listing = argv[2];

    std::FILE* in = std::fopen(library.c_str(), "rb");
    if (in == nullptr) return Fail("cannot open " + library);
    const auto text = ListBoardLibrary(in, library);
    std::fclose(in);
    if (!text) return Fail(library + " cannot be listed");

    if (const char* delay = std::getenv("SHAPERPT_DELAY"))
        Sleep(static_cast<DWORD>(std::strtoul(delay, nullptr, 10)));

    const std::string partial = listing + ".$$$";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << *text;
    out.close();
    if (!out || !MoveFileExA(partial.c_str(), listing.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(partial.c_str());
        return Fail("cannot write " + listing);
    }
    RecordNote("wrote " + listing);
    return 0;
}
