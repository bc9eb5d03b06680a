#pragma once
// Runs a piece of the program in a child process (POSIX only) without a
// controlling terminal and with standard input at end of file, capturing its
// standard output and standard error. For code that ends the process or
// writes to the terminal.

#include <functional>
#include <string>

struct ChildResult {
    int status = -1; // exit status, or 128 + signal
    std::string out;
    std::string err;
};

// body runs in the child, which then exits with status 0. stdout_path, when
// set, receives the child's standard output instead of the capture.
ChildResult RunInChild(const std::function<void()>& body, const std::string& stdout_path = "");
