// Runs a command with its standard output thrown away and prints the peak
// resident memory of the process in KiB, as the kernel counts it for a
// waited-for child (ru_maxrss). The benchmark scripts use it to show that a
// run's memory stays flat as the library grows.
//   peak_rss COMMAND [ARGUMENT...]
// The exit status is the command's; a command that cannot be started, or
// ends with a failure, is reported on standard error.
//
// The figure has a floor: the kernel starts it at the launching process's
// own peak (this small program's), so a tiny command shows that floor.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: peak_rss COMMAND [ARGUMENT...]\n");
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[1], &actions, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "peak_rss: cannot start %s: %s\n", argv[1], std::strerror(error));
        return 127;
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("peak_rss: wait4");
            return 1;
        }
    }
    std::printf("%ld\n", usage.ru_maxrss);
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "peak_rss: %s ended by signal %d\n", argv[1], WTERMSIG(status));
        return 128 + WTERMSIG(status);
    }
    const int code = WEXITSTATUS(status);
    if (code != 0) std::fprintf(stderr, "peak_rss: %s exited with status %d\n", argv[1], code);
    return code;
}
