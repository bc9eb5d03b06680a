#include "front/decompiler.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes as on every other system: line ends are in the messages.
    _setmode(_fileno(stdout), _O_BINARY);
#else
    // A reader that went away makes the write fail, which ends the run with
    // status 255, instead of a signal killing it.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    return RunDecompiler(argc, argv);
}
