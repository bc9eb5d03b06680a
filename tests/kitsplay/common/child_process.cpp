#include "common/child_process.h"

#ifndef _WIN32

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

#include "common/run_program.h"

namespace {
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

ChildResult RunInChild(const std::function<void()>& body, const std::string& stdout_path) {
    TempFolder folder;
    const std::string out_path = stdout_path.empty() ? folder.File("out") : stdout_path;
    const std::string err_path = folder.File("err");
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
        _exit(0);
    }
    ChildResult result;
    int status = 0;
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (stdout_path.empty()) result.out = ReadFile(out_path);
    result.err = ReadFile(err_path);
    return result;
}

#endif
