#include <new>

#include "front/decompiler.h"
#include "support/console.h"
#include "support/interrupts.h"
#include "support/memgive.h"

int main(int argc, char** argv) {
    PrepareStandardOutput();
    // Memory that runs out anywhere, in the standard library too, ends the
    // program the way the allocator does.
    std::set_new_handler(MemoryExhausted);
    CatchInterrupts();
    return RunDecompiler(argc, argv);
}
