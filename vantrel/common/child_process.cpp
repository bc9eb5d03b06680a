#include "common/child_process.h"

#include <vector>

#include "common/repainting_wait.h"

namespace {

// Characters of a command line, its terminating NUL included.
constexpr size_t kLongestCommandLine = 32767;

} // namespace

uint32_t ChildProcess::Start(const std::string& commandLine, const std::string& folder,
                             int showState, HANDLE job) {
    Close();
    if (commandLine.empty()) return ERROR_INVALID_PARAMETER;
    if (commandLine.size() >= kLongestCommandLine) return ERROR_FILENAME_EXCED_RANGE;
    // The system may write into the command line, so it gets a copy.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showState);
    PROCESS_INFORMATION process{};
    // Held until it is in the job, so that nothing it starts escapes it.
    const DWORD flags = job != nullptr ? CREATE_SUSPENDED : 0;
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, flags, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return GetLastError();
    if (job != nullptr) {
        if (!AssignProcessToJobObject(job, process.hProcess)) {
            const uint32_t error = GetLastError();
            TerminateProcess(process.hProcess, 1);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
            return error;
        }
        ResumeThread(process.hThread);
    }
    CloseHandle(process.hThread);
    process_ = process.hProcess;
    return ERROR_SUCCESS;
}

std::optional<uint32_t> ChildProcess::ExitStatus() const {
    DWORD status = 0;
    if (process_ == nullptr || !GetExitCodeProcess(process_, &status) || status == STILL_ACTIVE)
        return std::nullopt;
    return status;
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
