/*
 * Forks kitsplay with its standard output on a pipe and gathers the bytes in one result that grows
 * with each read. ReadUntil, Wait and the destructor all draw on the same reader, so text read by
 * one stays in the result for the next. A child_ or output_ of -1 means there is no program left
 * to end or no pipe left to read.
 */
#include "common/running_program.h"

#ifndef _WIN32

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

RunningKitsplay::RunningKitsplay(const std::string& folder, const std::vector<std::string>& args,
                                 const std::vector<ProgramLimit>& limits) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe");
    const std::string program = KitsplayPath().string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    child_ = fork();
    if (child_ < 0) throw std::runtime_error("fork");
    if (child_ == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        dup2(pipe_ends[1], STDOUT_FILENO);
        // What the system's loader says when memory is short is no output of
        // the program.
        int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        // Set last in the child, so the limits bind neither the test nor the redirection above.
        for (const ProgramLimit& limit : limits) {
            rlimit value{limit.value, limit.value};
            if (setrlimit(limit.resource, &value) != 0) _exit(127);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // While the parent held a write end, its reads would never see the end of the output.
    close(pipe_ends[1]);
    output_ = pipe_ends[0];
}

RunningKitsplay::~RunningKitsplay() {
    if (child_ > 0) {
        kill(child_, SIGKILL);
        Wait();
    }
}

bool RunningKitsplay::ReadMore() {
    if (output_ < 0) return false;
    char buffer[4096];
    ssize_t got = read(output_, buffer, sizeof(buffer));
    if (got <= 0) return false;
    result_.output.append(buffer, static_cast<size_t>(got));
    return true;
}

bool RunningKitsplay::ReadUntil(const std::string& text) {
    // The whole text so far is searched, so a match split over two reads is found.
    while (result_.output.find(text) == std::string::npos)
        if (!ReadMore()) return false;
    return true;
}

void RunningKitsplay::CloseOutput() {
    if (output_ >= 0) close(output_);
    output_ = -1;
}

void RunningKitsplay::Signal(int signal) {
    kill(child_, signal);
}

ProgramResult RunningKitsplay::Wait() {
    // Drained before waiting, since a program blocked on a full pipe would never end.
    while (ReadMore()) {
    }
    CloseOutput();
    int status = 0;
    waitpid(child_, &status, 0);
    child_ = -1;
    // A program ended by SIGKILL, signal 9, gives 137.
    result_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result_;
}

#endif
