/*
 * Calls the system directly, so no text waits in a stdio buffer. Each function has a Windows and a
 * POSIX body, chosen at compile time.
 */
#include "support/console.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef _WIN32

namespace {
bool WriteHandle(HANDLE handle, const char* text, size_t length) {
    // GetStdHandle gives null when the process has no such handle, and INVALID_HANDLE_VALUE when
    // it fails.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    return WriteFile(handle, text, static_cast<DWORD>(length), &written, nullptr) &&
           written == length;
}
} // namespace

bool WriteStandardOutput(const char* text, size_t length) {
    return WriteHandle(GetStdHandle(STD_OUTPUT_HANDLE), text, length);
}

void WriteTerminal(const char* text, size_t length) {
    // CONOUT$ reaches the console even while standard output is redirected.
    HANDLE console = CreateFileA("CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    if (console != INVALID_HANDLE_VALUE) {
        WriteHandle(console, text, length);
        CloseHandle(console);
    } else {
        WriteHandle(GetStdHandle(STD_ERROR_HANDLE), text, length);
    }
}

void WaitForKey() {
    char key;
    if (_isatty(0)) (void)_read(0, &key, 1);
}

#else

bool WriteStandardOutput(const char* text, size_t length) {
    ssize_t written = write(STDOUT_FILENO, text, length);
    // The sign is tested first, because -1 cast to size_t would be a huge count.
    return written >= 0 && static_cast<size_t>(written) == length;
}

void WriteTerminal(const char* text, size_t length) {
    // O_NOCTTY keeps the open from giving the process a controlling terminal; O_CLOEXEC keeps the
    // descriptor from programs started by exec.
    int terminal = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    int target = terminal >= 0 ? terminal : STDERR_FILENO;
    // A report that cannot be shown has nowhere else to go.
    ssize_t ignored = write(target, text, length);
    (void)ignored;
    // Only a descriptor opened here is closed; standard error must stay open.
    if (terminal >= 0) close(terminal);
}

void WaitForKey() {
    char key;
    if (isatty(STDIN_FILENO)) {
        ssize_t ignored = read(STDIN_FILENO, &key, 1);
        (void)ignored;
    }
}

#endif
