/*
 * Carries the console port on bare descriptors, one system call per write, so nothing here waits
 * in a stdio buffer.
 */
#include "support/console.h"

#include <fcntl.h>
#include <unistd.h>

bool WriteStandardOutput(const char* text, size_t length) {
    ssize_t written = write(STDOUT_FILENO, text, length);
    return written >= 0 && static_cast<size_t>(written) == length;
}

void WriteTerminal(const char* text, size_t length) {
    int terminal = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    int target = terminal >= 0 ? terminal : STDERR_FILENO;
    // A report that cannot be shown has nowhere else to go.
    ssize_t ignored = write(target, text, length);
    (void)ignored;
    // Only the descriptor opened here is closed; standard error stays open.
    if (terminal >= 0) close(terminal);
}

void WaitForKey() {
    char key;
    if (isatty(STDIN_FILENO)) {
        ssize_t ignored = read(STDIN_FILENO, &key, 1);
        (void)ignored;
    }
}

// POSIX write() sends bytes unchanged, so there is no mode to set.
void PrepareStandardOutput() {}
