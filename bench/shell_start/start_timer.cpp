// Times program starts from outside: from just before the process is created
// until its first visible top-level window exists and answers a sent message,
// that is, until its set-up has run and it waits for the user.
//   start_timer RUNS NAME=PROGRAM [NAME=PROGRAM ...]
// The programs start in turn, one at a time, RUNS rounds after one round that
// warms the caches and is not reported. Each line of output is
// "NAME MICROSECONDS"; each program is closed again before the next starts.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr DWORD kDeadlineMs = 20000;

struct Program {
    std::string name;
    std::string path;
};

struct WindowSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK MatchVisible(HWND window, LPARAM search) {
    auto* wanted = reinterpret_cast<WindowSearch*>(search);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != wanted->process || !IsWindowVisible(window)) return TRUE;
    wanted->found = window;
    return FALSE;
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    return static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

// Microseconds until the program's window is up; negative when it never came.
long long TimeOneStart(const Program& program) {
    std::string commandLine = "\"" + program.path + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
        return -1;
    CloseHandle(info.hThread);
    WindowSearch search{info.dwProcessId, nullptr};
    LARGE_INTEGER now = start;
    long long elapsed = -1;
    while (Seconds(start, now) * 1000 < kDeadlineMs) {
        search.found = nullptr;
        EnumWindows(MatchVisible, reinterpret_cast<LPARAM>(&search));
        DWORD_PTR ignored = 0;
        if (search.found != nullptr &&
            SendMessageTimeoutA(search.found, WM_NULL, 0, 0, SMTO_NORMAL, kDeadlineMs, &ignored)) {
            QueryPerformanceCounter(&now);
            elapsed = static_cast<long long>(Seconds(start, now) * 1e6);
            break;
        }
        if (WaitForSingleObject(info.hProcess, 1) == WAIT_OBJECT_0) {
            DWORD code = 0;
            GetExitCodeProcess(info.hProcess, &code);
            std::fprintf(stderr, "%s ended with code %lu before showing a window\n",
                         program.name.c_str(), static_cast<unsigned long>(code));
            break;
        }
        QueryPerformanceCounter(&now);
    }
    if (elapsed < 0 && search.found != nullptr)
        std::fprintf(stderr, "%s: its window did not answer\n", program.name.c_str());
    if (search.found != nullptr) PostMessageA(search.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(info.hProcess, kDeadlineMs) != WAIT_OBJECT_0) {
        TerminateProcess(info.hProcess, 1);
        WaitForSingleObject(info.hProcess, kDeadlineMs);
    }
    CloseHandle(info.hProcess);
    return elapsed;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: start_timer RUNS NAME=PROGRAM [NAME=PROGRAM ...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "not NAME=PROGRAM: %s\n", argv[i]);
            return 2;
        }
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
    }
    for (int round = 0; round <= runs; ++round) {
        for (const Program& program : programs) {
            const long long elapsed = TimeOneStart(program);
            if (elapsed < 0) {
                std::fprintf(stderr, "%s showed no window\n", program.name.c_str());
                return 1;
            }
            if (round > 0) std::printf("%s %lld\n", program.name.c_str(), elapsed);
            std::fflush(stdout);
        }
    }
    return 0;
}
