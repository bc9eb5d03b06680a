/*
 * Carries the console port on Win32 handles: both writers go through one helper that gives false
 * for a short or failed write, and the terminal writer falls back to standard error when no
 * console can be opened.
 */
#include "support/console.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

bool WriteHandle(HANDLE handle, const char* text, size_t length) {
    // GetStdHandle gives null when the process has no such handle and INVALID_HANDLE_VALUE when it
    // fails.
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

void PrepareStandardOutput() {
    _setmode(_fileno(stdout), _O_BINARY);
}
