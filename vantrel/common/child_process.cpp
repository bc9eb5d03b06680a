/*
 * Starts a program and keeps its process handle so that its end can be waited for. Start lets go
 * of any earlier process first, Wait fails without one, and Close gives up the handle without
 * ending the program.
 */
#include "common/child_process.h"

#include <vector>

#include "common/repainting_wait.h"

// Because the old handle is closed before anything is checked, a failed start leaves the object
// holding no process.
uint32_t ChildProcess::Start(const std::string& commandLine, const std::string& folder,
                             int showState) {
    Close();
    if (commandLine.empty()) return ERROR_INVALID_PARAMETER;
    // The system may write into the command line, so it gets a copy.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showState);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return GetLastError();
    // Both handles come back open. Waiting needs just the process, so the thread's is closed at
    // once.
    CloseHandle(process.hThread);
    process_ = process.hProcess;
    return ERROR_SUCCESS;
}

ChildProcess::WaitResult ChildProcess::Wait(std::optional<uint32_t> limit) {
    if (process_ == nullptr) return WaitResult::Failed;
    switch (WaitRepainting(process_, limit)) {
    case RepaintingWait::Signalled:
        return WaitResult::Ended;
    case RepaintingWait::TimedOut:
        return WaitResult::TimedOut;
    default:
        return WaitResult::Failed;
    }
}

void ChildProcess::Close() {
    if (process_ != nullptr) CloseHandle(process_);
    process_ = nullptr;
}
