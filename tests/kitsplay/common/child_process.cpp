/*
 * Forks, points the child's standard streams at files, runs body there, and reads those files back
 * once the child has ended.
 */
#include "common/child_process.h"

#ifndef _WIN32

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/file_bytes.h"
#include "common/run_program.h"

ChildResult RunInChild(const std::function<void()>& body, const std::string& stdout_path) {
    TempFolder folder;
    const std::string out_path = stdout_path.empty() ? folder.File("out") : stdout_path;
    const std::string err_path = folder.File("err");
    // Output still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        setsid();
        int in = open("/dev/null", O_RDONLY);
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        body();
        std::fflush(nullptr);
        // Skips destructors and exit handlers, so the child does not delete the folder the parent
        // still reads from.
        _exit(0);
    }
    ChildResult result;
    int status = 0;
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (stdout_path.empty()) result.out = FileBytes(out_path);
    result.err = FileBytes(err_path);
    return result;
}

#endif
