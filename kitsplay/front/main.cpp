#include <csignal>
#include <new>

#include "front/decompiler.h"
#include "support/interrupts.h"
#include "support/memgive.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes as on every other system: line ends are in the messages.
    _setmode(_fileno(stdout), _O_BINARY);
#else
    // A reader that went away, or a file grown to the size limit, makes the
    // write fail, which the run reports, instead of a signal killing it.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Memory that runs out anywhere, in the standard library too, ends the
    // program the way the allocator does.
    std::set_new_handler(MemoryExhausted);
    CatchInterrupts();
    return RunDecompiler(argc, argv);
}
