// A long run of the shell under load, watched from outside.
//   soak_driver SECONDS SHELL LOG      drives the shell at SHELL for SECONDS
//   soak_driver append LOG             the log writer: one line every 100 ms
// The driver starts the log writer, a stand-in of the suite's programs that
// appends a line naming a new schematic design to the Design Manager's log
// every 100 ms, then the shell (Design Manager on, a project of its own),
// and meanwhile switches the tabs every second, edits the engineer every two
// seconds and saves every five. Every second it checks that the Projects page
// shows, within three seconds, the design the writer last named; every five
// it counts the shell's handles (the system's handle list) and windows.
// At the end it closes the shell and prints a verdict: exit status 0 when
// nothing grew beyond a small bound, no event was missed, no message box
// appeared, and the shell ran throughout and ended cleanly.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "window_probe.h"

namespace {

using namespace rig;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr char kSharedName[] = "TessaronSoakLastWritten";
constexpr int kTabControl = 1000;
constexpr int kEngineerEdit = 1010;
constexpr int kSchematicPathEdit = 1016;
constexpr int kSaveCommand = 32779;
constexpr milliseconds kStep{100};
constexpr milliseconds kEventDeadline{3000};
constexpr milliseconds kAnswerTimeout{5000};
// Growth allowed from the first reading after the warm-up to the end.
constexpr long kHandleBound = 16;
constexpr long kObjectBound = 16;

std::string DesignPath(long index) {
    char path[64];
    std::snprintf(path, sizeof path, "C:\\BenchSuite\\Sheets\\soak_%06ld.tssch", index);
    return path;
}

long DesignIndex(const std::string& path) {
    const auto at = path.rfind("soak_");
    return at == std::string::npos ? -1 : std::atol(path.c_str() + at + 5);
}

// The writer's count of lines written, shared with the driver.
volatile LONG* SharedCount(bool create) {
    HANDLE mapping = create ? CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                 sizeof(LONG), kSharedName)
                            : OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, kSharedName);
    if (mapping == nullptr) return nullptr;
    return static_cast<volatile LONG*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
}

int AppendForever(const std::string& log) {
    volatile LONG* count = SharedCount(false);
    if (count == nullptr) return 1;
    auto next = Clock::now();
    for (long index = 1;; ++index) {
        const std::string line = "Quillon,soak,1,0," + DesignPath(index) + "\r\n";
        // The shell holds the log alone while it reads it: try again shortly.
        for (;;) {
            const HANDLE file =
                CreateFileA(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                DWORD wrote = 0;
                WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &wrote, nullptr);
                CloseHandle(file);
                break;
            }
            Sleep(5);
        }
        InterlockedExchange(count, index);
        next += kStep;
        std::this_thread::sleep_until(next);
    }
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL,
                        static_cast<UINT>(kAnswerTimeout.count()), &result);
    return static_cast<LRESULT>(result);
}

bool IsMessageBox(HWND window) {
    return ClassNameOf(window) == "#32770" && GetDlgItem(window, 0xFFFF) != nullptr;
}

// The system's list of every open handle, as NtQuerySystemInformation gives it.
struct HandleEntry {
    ULONG ownerPid;
    BYTE objectType;
    BYTE flags;
    USHORT value;
    PVOID object;
    ULONG access;
};
struct HandleList {
    ULONG count;
    HandleEntry entries[1];
};
using QuerySystem = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
constexpr ULONG kSystemHandleInformation = 16;
constexpr LONG kLengthMismatch = static_cast<LONG>(0xC0000004);

// Handles the process holds; -1 when the system does not say.
long HandleCount(DWORD process) {
    static const auto query = reinterpret_cast<QuerySystem>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (query == nullptr) return -1;
    std::vector<char> buffer(1 << 16);
    LONG status = kLengthMismatch;
    while ((status = query(kSystemHandleInformation, buffer.data(),
                           static_cast<ULONG>(buffer.size()), nullptr)) == kLengthMismatch)
        buffer.resize(buffer.size() * 2);
    if (status != 0) return -1;
    const auto* list = reinterpret_cast<const HandleList*>(buffer.data());
    long count = 0;
    for (ULONG i = 0; i < list->count; ++i)
        if (list->entries[i].ownerPid == process) ++count;
    return count;
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
    ++*reinterpret_cast<long*>(count);
    return TRUE;
}

// Windows of the process, top-level and child: its USER objects as seen from outside.
long WindowCount(DWORD process) {
    long count = 0;
    for (HWND window : TopLevelWindowsOfProcess(process)) {
        ++count;
        EnumChildWindows(window, CountChild, reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

struct Reading {
    double seconds;
    long handles, windows;
};

Reading Read(DWORD process, double seconds) {
    return {seconds, HandleCount(process), WindowCount(process)};
}

HANDLE Start(const std::string& commandLine) {
    std::string line = commandLine;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info))
        return nullptr;
    CloseHandle(info.hThread);
    return info.hProcess;
}

int Drive(double seconds, const std::string& shellPath, const std::string& log) {
    volatile LONG* written = SharedCount(true);
    if (written == nullptr) return 2;
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    DeleteFileA(log.c_str());
    const HANDLE writer = Start("\"" + std::string(self) + "\" append \"" + log + "\"");
    const HANDLE shell = Start("\"" + shellPath + "\"");
    if (writer == nullptr || shell == nullptr) {
        std::printf("could not start the %s\n", writer ? "shell" : "log writer");
        return 2;
    }
    const DWORD shellId = GetProcessId(shell);
    HWND main = nullptr;
    const auto begin = Clock::now();
    while (main == nullptr && Clock::now() - begin < std::chrono::seconds(20)) {
        for (HWND window : TopLevelWindowsOfProcess(shellId))
            if (IsWindowVisible(window) && WindowText(window).rfind("Vantrel - [", 0) == 0)
                main = window;
        Sleep(50);
    }
    if (main == nullptr) {
        std::printf("the shell showed no main window\n");
        TerminateProcess(writer, 0);
        TerminateProcess(shell, 1);
        return 1;
    }
    const HWND tabs = GetDlgItem(main, kTabControl);
    const HWND engineer = FindControl(main, kEngineerEdit);
    const HWND schematic = FindControl(main, kSchematicPathEdit);

    struct Expectation {
        Clock::time_point deadline;
        long index;
    };
    std::deque<Expectation> expected;
    std::vector<Reading> readings;
    long missed = 0, boxes = 0, saves = 0, edits = 0, switches = 0, caught = 0;
    bool crashed = false;
    const auto start = Clock::now();
    for (long step = 1;; ++step) {
        std::this_thread::sleep_until(start + step * kStep);
        const auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - start).count();
        if (elapsed >= seconds) break;
        if (WaitForSingleObject(shell, 0) == WAIT_OBJECT_0) {
            crashed = true;
            break;
        }
        for (HWND window : TopLevelWindowsOfProcess(shellId)) {
            if (!IsWindowVisible(window) || !IsMessageBox(window)) continue;
            ++boxes;
            std::printf("%7.1f s  message box: %s\n", elapsed, MessageBoxText(window).c_str());
            PostCommand(window, IDOK);
        }
        if (step % 10 == 0) {
            Send(tabs, TCM_SETCURFOCUS, static_cast<WPARAM>((step / 10) % 3), 0);
            ++switches;
            expected.push_back({now + kEventDeadline, InterlockedCompareExchange(written, 0, 0)});
        }
        if (step % 20 == 5) {
            Send(engineer, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(("Soak " + std::to_string(step)).c_str()));
            ++edits;
        }
        if (step % 50 == 25) {
            PostCommand(main, kSaveCommand);
            ++saves;
        }
        const long shown = DesignIndex(WindowText(schematic));
        while (!expected.empty() &&
               (shown >= expected.front().index || now > expected.front().deadline)) {
            if (shown < expected.front().index) {
                ++missed;
                std::printf("%7.1f s  missed: the page shows %ld, the log named %ld\n", elapsed,
                            shown, expected.front().index);
            } else {
                ++caught;
            }
            expected.pop_front();
        }
        if (step % 50 == 0) {
            readings.push_back(Read(shellId, elapsed));
            const Reading& r = readings.back();
            std::printf("%7.1f s  handles %ld  windows %ld  lines %ld\n", r.seconds, r.handles,
                        r.windows, static_cast<long>(InterlockedCompareExchange(written, 0, 0)));
            std::fflush(stdout);
        }
    }
    TerminateProcess(writer, 0);
    CloseHandle(writer);
    DWORD exitCode = 1;
    if (!crashed) {
        PostMessageA(main, WM_CLOSE, 0, 0);
        // The log's last lines left changes unsaved: the shell asks about
        // them, and No drops them.
        const auto closing = Clock::now();
        while (WaitForSingleObject(shell, 10) == WAIT_TIMEOUT &&
               Clock::now() - closing < std::chrono::seconds(10)) {
            for (HWND window : TopLevelWindowsOfProcess(shellId))
                if (IsWindowVisible(window) && IsMessageBox(window) &&
                    MessageBoxText(window) == "Save the current project?")
                    PostCommand(window, IDNO);
        }
        if (WaitForSingleObject(shell, 0) != WAIT_OBJECT_0) {
            std::printf("the shell did not end after its window was closed\n");
            TerminateProcess(shell, 1);
        }
    }
    GetExitCodeProcess(shell, &exitCode);
    CloseHandle(shell);

    bool grew = false;
    if (readings.size() >= 3) {
        // The first readings cover the warm-up: the pages' first showing,
        // the first save, the caches of the system.
        const Reading& base = readings[readings.size() / 5];
        long handles = 0, windows = 0;
        for (size_t i = readings.size() / 5; i < readings.size(); ++i) {
            handles = std::max(handles, readings[i].handles - base.handles);
            windows = std::max(windows, readings[i].windows - base.windows);
        }
        std::printf("growth after %.0f s: handles %ld (bound %ld), windows %ld (bound %ld)\n",
                    base.seconds, handles, kHandleBound, windows, kObjectBound);
        grew = base.handles < 0 || handles > kHandleBound || windows > kObjectBound;
    }
    std::printf("%ld tab switches, %ld edits, %ld saves, %ld log lines; events seen %ld, "
                "missed %ld; message boxes %ld; %s, exit code %lu\n",
                switches, edits, saves,
                static_cast<long>(InterlockedCompareExchange(written, 0, 0)), caught, missed, boxes,
                crashed ? "the shell ended on its own" : "ran throughout",
                static_cast<unsigned long>(exitCode));
    // A log the shell keeps to itself holds the writer up, and fewer events come.
    const long lines = static_cast<long>(InterlockedCompareExchange(written, 0, 0));
    const bool heldUp = lines < static_cast<long>(seconds * 1000 / kStep.count() * 0.9);
    if (heldUp) std::printf("the log writer was held up: %ld lines in %.0f s\n", lines, seconds);
    const bool passed = !crashed && exitCode == 0 && missed == 0 && boxes == 0 && !grew &&
                        !heldUp && readings.size() >= 3;
    std::printf("%s\n", passed ? "soak PASSED" : "soak FAILED");
    return passed ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "append") return AppendForever(argv[2]);
    if (argc == 4) return Drive(std::atof(argv[1]), argv[2], argv[3]);
    std::fprintf(stderr, "usage: soak_driver SECONDS SHELL LOG | soak_driver append LOG\n");
    return 2;
}
