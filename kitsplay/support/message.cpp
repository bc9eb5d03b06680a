// Interim console output; replaced by the support library's own formatter.
#include "support/message.h"

#include <cstdio>
#include <cstring>

#include "support/fatal.h"

void PrintMessage(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    size_t length = std::strlen(buffer);
    if (std::fwrite(buffer, 1, length, stdout) != length || std::fflush(stdout) != 0) FatalExit(-321);
}
