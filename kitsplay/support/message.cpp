/*
 * Only a text with "%" goes through the formatter, into one static buffer shared by all calls, so
 * two calls must not run at once. A text without it is written straight from the caller's memory.
 */
#include "support/message.h"

#include <cstring>

#include "support/console.h"
#include "support/fatal.h"
#include "support/format.h"

namespace {
char message_buffer[kConsoleMessageRoom];
}

void PrintMessage(const char* format, ...) {
    const char* text = format;
    size_t length;
    if (std::strchr(format, '%')) {
        va_list args;
        va_start(args, format);
        FormatTextUpTo(message_buffer, kConsoleMessageMax, format, args);
        va_end(args);
        text = message_buffer;
        // The message is a text: a "%c" of 0 ends it there.
        length = std::strlen(message_buffer);
    } else {
        length = std::strlen(format);
    }
    if (!WriteStandardOutput(text, length)) FatalExit(-321);
}
