// Stand-in for the suite's programs that write the Design Manager log, for
// tests and demos. Each run is one request: it appends its lines to the log
// the way those programs do, opening the log for each line and closing it
// again, and waiting while another program (the shell) holds it.
//
//   dmwriter [/log:<file>] <event> <path> [<event> <path> ...]
//   dmwriter [/log:<file>] /raw <line> [<line> ...]
//
// The log is the one Tessaron.ini names ("DesignManagerLogFile" of
// "DesignManager Windows") unless /log: gives another. A line is
// "Tessaron,<date> <time>,<event>,<user>,<path>" with the user of
// Tessaron.ini; /raw appends the given lines as they are. Each line ends
// with CR LF. Exit status: 0 written, 1 usage, 2 the log could not be
// written within ten seconds.

#include "common/suite_programs.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kGiveUpMilliseconds = 10000;
constexpr DWORD kRetryMilliseconds = 10;

std::string SuiteProfile() {
    char folder[MAX_PATH] = {};
    GetWindowsDirectoryA(folder, MAX_PATH);
    std::string path = folder;
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path + "Tessaron.ini";
}

std::string ProfileText(const char* section, const char* entry) {
    char value[MAX_PATH] = {};
    GetPrivateProfileStringA(section, entry, "", value, MAX_PATH, SuiteProfile().c_str());
    return value;
}

std::string Now() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth,
                  now.wDay, now.wHour, now.wMinute, now.wSecond);
    return text;
}

// Appends `line`; while another program has the log open (or its deletion is
// still pending) the open is refused, and is tried again.
bool AppendLine(const std::string& log, const std::string& line) {
    const DWORD start = GetTickCount();
    for (;;) {
        const HANDLE file = CreateFileA(log.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            const bool ok =
                WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
                written == line.size();
            CloseHandle(file);
            return ok;
        }
        const DWORD error = GetLastError();
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) ||
            GetTickCount() - start > kGiveUpMilliseconds)
            return false;
        Sleep(kRetryMilliseconds);
    }
}

int Usage() {
    std::fputs("usage: dmwriter [/log:<file>] <event> <path> [<event> <path> ...]\n"
               "       dmwriter [/log:<file>] /raw <line> [<line> ...]\n",
               stderr);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string log = ProfileText("DesignManager Windows", "DesignManagerLogFile");
    if (!args.empty() && args.front().rfind("/log:", 0) == 0) {
        log = args.front().substr(5);
        args.erase(args.begin());
    }
    const bool raw = !args.empty() && args.front() == "/raw";
    if (raw) args.erase(args.begin());
    if (log.empty() || args.empty() || (!raw && args.size() % 2 != 0)) return Usage();

    std::vector<std::string> lines;
    if (raw) {
        lines = args;
    } else {
        const std::string user = ProfileText("Network", "UserName");
        for (std::size_t i = 0; i < args.size(); i += 2) {
            std::string fields[kDesignLogFields] = {"Tessaron", Now(), "", user, ""};
            fields[kDesignLogEventField - 1] = args[i];
            fields[kDesignLogPathField - 1] = args[i + 1];
            std::string line;
            for (const std::string& field : fields)
                line += (line.empty() ? "" : ",") + field;
            lines.push_back(line);
        }
    }
    for (const std::string& line : lines)
        if (!AppendLine(log, line + "\r\n")) return 2;
    return 0;
}
