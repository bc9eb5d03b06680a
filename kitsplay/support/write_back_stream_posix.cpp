#include "support/write_back_stream.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#if defined(__linux__) && defined(__GLIBC__)

#include <new>

namespace {

struct WriteBack {
    int fd;
    uint64_t given = 0;   // bytes the file has taken
    uint64_t started = 0; // bytes whose writing has been started
};

// All of size bytes, or 0 with errno telling why not: a stream of this kind
// takes no negative count, and any count short of size marks it failed.
ssize_t WriteAll(void* cookie, const char* bytes, size_t size) {
    WriteBack& file = *static_cast<WriteBack*>(cookie);
    for (size_t done = 0; done < size;) {
        const ssize_t wrote = write(file.fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        // A file that takes nothing would keep the loop going for ever.
        if (wrote <= 0) return 0;
        done += static_cast<size_t>(wrote);
        file.given += static_cast<uint64_t>(wrote);
    }
    if (file.given - file.started >= kWriteBackStep) {
        // Only a start: the run never waits here, and a failure shows where
        // it would anyway, when the file is closed or read.
        sync_file_range(file.fd, static_cast<off64_t>(file.started),
                        static_cast<off64_t>(file.given - file.started), SYNC_FILE_RANGE_WRITE);
        file.started = file.given;
    }
    return static_cast<ssize_t>(size);
}

int Close(void* cookie) {
    WriteBack* file = static_cast<WriteBack*>(cookie);
    const int closed = close(file->fd);
    delete file;
    return closed;
}

} // namespace

std::FILE* WriteBackStream(int fd) {
    WriteBack* file = new (std::nothrow) WriteBack{fd};
    cookie_io_functions_t calls{};
    calls.write = WriteAll;
    calls.close = Close;
    std::FILE* stream = file ? fopencookie(file, "wb", calls) : nullptr;
    if (!stream) {
        close(fd);
        delete file;
    }
    return stream;
}

#else

// Elsewhere the system is left to write when it will.
std::FILE* WriteBackStream(int fd) {
    std::FILE* stream = fdopen(fd, "wb");
    if (!stream) close(fd);
    return stream;
}

#endif
