/*
 * Starts the kitsplay program as a child process in a given folder and gathers its exit status,
 * standard output and standard error. The launcher exists once on Win32 handles and once on fork
 * and exec; both drain the output pipe to its end, then wait for the child, then read standard
 * error back from a temporary file. Small text helpers turn an expected message into the form of
 * the platform at hand. The temporary folders that tests run the program in are made, filled and
 * removed here too.
 */
#include "common/run_program.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "common/file_bytes.h"

namespace fs = std::filesystem;

const std::string kBanner = "\r\nTessaron Library decompiler v5.62"
                            "\r\nCopyright (c) 1999 Tessaron Technology BV\r\n";

fs::path KitsplayPath() {
#ifdef _WIN32
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    return fs::path(self).parent_path() / KITSPLAY_PROGRAM;
#else
    return fs::read_symlink("/proc/self/exe").parent_path() / KITSPLAY_PROGRAM;
#endif
}

std::string Shown(std::string path) {
#ifndef _WIN32
    // On Linux "PXLIB\\LIB1.lib" becomes "PXLIB/LIB1.lib". The parameter is a copy, so the
    // caller's string keeps its backslashes.
    for (char& c : path)
        if (c == '\\') c = '/';
#endif
    return path;
}

std::string ErrorLines(std::string lines) {
#ifdef _WIN32
    // After the insertion the LF found stands at at + 1, so a step of 2 lands just past it:
    // "a\nb\n" becomes "a\r\nb\r\n". A step of 1 would find the same LF again and loop without
    // end.
    for (size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; at += 2)
        lines.insert(at, 1, '\r');
#endif
    return lines;
}

namespace {

#ifdef _WIN32
std::string Quote(const std::string& arg) {
    // The command line is one string on Windows, so the quotes keep an argument with spaces
    // together and let an empty one still count as an argument.
    std::string out = "\"";
    for (char c : arg) {
        if (c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

ProgramResult Run(const std::string& folder, const std::vector<std::string>& args,
                  const std::string& stdout_path) {
    ProgramResult result;
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    if (stdout_path.empty()) {
        CreatePipe(&read_end, &write_end, &inherit, 0);
        SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    } else {
        write_end = CreateFileA(stdout_path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                OPEN_EXISTING, 0, nullptr);
    }
    // Standard error goes to a file of its own, so that a chatty program can
    // never block on one pipe while the other is being read.
    char error_path[MAX_PATH];
    char temp_folder[MAX_PATH];
    GetTempPathA(MAX_PATH, temp_folder);
    GetTempFileNameA(temp_folder, "kse", 0, error_path);
    HANDLE error_file =
        CreateFileA(error_path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherit, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (error_file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot capture stderr");
    std::string command = Quote(KitsplayPath().string());
    for (const auto& arg : args)
        command += " " + Quote(arg);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write_end;
    startup.hStdError = error_file;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                        &startup, &process)) {
        CloseHandle(error_file);
        throw std::runtime_error("cannot start " + command);
    }
    // The parent's copy of the writing end has to go before the read loop. While it is open,
    // ReadFile would wait for more data even after the child has ended.
    CloseHandle(write_end);
    if (read_end) {
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(read_end, buffer, sizeof(buffer), &got, nullptr) && got > 0)
            result.output.append(buffer, got);
        CloseHandle(read_end);
    }
    // Waiting comes after the reading: a child with more output than the pipe holds would block on
    // its write and not end.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    // Keeps the low byte, as a POSIX exit status does, so an exit code of -1 reads as 255 on both
    // builds.
    result.status = static_cast<int>(code & 0xFF);
    // The child wrote through an inherited handle that shares this file position, which now stands
    // at the end of its text.
    SetFilePointer(error_file, 0, nullptr, FILE_BEGIN);
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(error_file, buffer, sizeof(buffer), &got, nullptr) && got > 0)
        result.errors.append(buffer, got);
    CloseHandle(error_file);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return result;
}
#else
ProgramResult Run(const std::string& folder, const std::vector<std::string>& args,
                  const std::string& stdout_path) {
    ProgramResult result;
    // -1 means that there is no pipe, because the output goes to a file; the child and the parent
    // both test for it later.
    int pipe_ends[2] = {-1, -1};
    if (stdout_path.empty() && pipe(pipe_ends) != 0) throw std::runtime_error("pipe");
    // Standard error goes to an unnamed file, so that a chatty program can
    // never block on one pipe while the other is being read.
    std::string error_template = (fs::temp_directory_path() / "kitsplay-stderr-XXXXXX").string();
    int error_file = mkstemp(error_template.data());
    if (error_file < 0) throw std::runtime_error("mkstemp");
    // The open descriptor keeps the file alive without its name, so nothing is left behind however
    // the run ends.
    unlink(error_template.c_str());
    const std::string program = KitsplayPath().string();
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        // _exit leaves without running the test binary's exit handlers or flushing its copied
        // buffers. The folder changes before stdout_path is opened, so a relative path there
        // counts from folder.
        if (chdir(folder.c_str()) != 0) _exit(127);
        int out = stdout_path.empty() ? pipe_ends[1] : open(stdout_path.c_str(), O_WRONLY);
        if (out < 0) _exit(127);
        dup2(out, STDOUT_FILENO);
        if (!stdout_path.empty()) close(out);
        dup2(error_file, STDERR_FILENO);
        close(error_file);
        if (pipe_ends[0] >= 0) {
            close(pipe_ends[0]);
            close(pipe_ends[1]);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (pipe_ends[0] >= 0) {
        // The read loop ends when no writing end is left open, so the parent gives up its own
        // first.
        close(pipe_ends[1]);
        char buffer[4096];
        ssize_t got;
        while ((got = read(pipe_ends[0], buffer, sizeof(buffer))) > 0)
            result.output.append(buffer, static_cast<size_t>(got));
        close(pipe_ends[0]);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // An exit with 3 gives 3; an end by signal 9 gives 128 + 9 = 137, as in a shell.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    char buffer[4096];
    ssize_t got;
    // Reads at the count of bytes gathered so far, so the file position shared with the child does
    // not matter: after a first 4096 bytes the next read starts at 4096.
    while ((got = pread(error_file, buffer, sizeof(buffer),
                        static_cast<off_t>(result.errors.size()))) > 0)
        result.errors.append(buffer, static_cast<size_t>(got));
    close(error_file);
    return result;
}
#endif

} // namespace

ProgramResult RunKitsplay(const std::string& folder, const std::vector<std::string>& args,
                          const std::string& stdout_path) {
    return Run(folder, args, stdout_path);
}

TempFolder::TempFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    fs::path base = fs::temp_directory_path();
    for (;;) {
        fs::path candidate = base / ("kitsplay-test-" + std::to_string(random() % 1000000000));
        // False means that a folder of this name is already there, so another number is tried;
        // other errors throw and so end the loop.
        if (fs::create_directory(candidate)) {
            path_ = candidate.string();
            return;
        }
    }
}

TempFolder::~TempFolder() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::File(const std::string& relative) const {
    return path_ + "/" + relative;
}

void TempFolder::Write(const std::string& relative, const std::string& bytes) const {
    fs::path target = File(relative);
    fs::create_directories(target.parent_path());
    // Binary mode keeps CR LF and Ctrl-Z bytes as given. The stream closes on return, so a program
    // started afterwards finds the whole text.
    std::ofstream out(target, std::ios::binary);
    out << bytes;
}

std::string TempFolder::Read(const std::string& relative) const {
    return FileBytes(File(relative));
}

bool TempFolder::Exists(const std::string& relative) const {
    return fs::exists(File(relative));
}
