#include "common/process_job.h"

#include "common/repainting_wait.h"

namespace {

constexpr uint32_t kPollMilliseconds = 10;

} // namespace

ProcessJob::~ProcessJob() {
    if (job_ != nullptr) CloseHandle(job_);
}

HANDLE ProcessJob::Renew() {
    if (job_ != nullptr) CloseHandle(job_);
    job_ = CreateJobObjectA(nullptr, nullptr);
    return job_;
}

bool ProcessJob::IsRunning() const {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
    if (job_ == nullptr) return false;
    // A job the system cannot tell about is taken as running.
    if (!QueryInformationJobObject(job_, JobObjectBasicAccountingInformation, &accounting,
                                   sizeof accounting, nullptr))
        return true;
    return accounting.ActiveProcesses > 0;
}

bool ProcessJob::End(uint32_t limit) {
    if (!IsRunning()) return true;
    TerminateJobObject(job_, 1);
    const DWORD start = GetTickCount();
    while (IsRunning()) {
        if (GetTickCount() - start >= limit) return false;
        WaitRepainting(nullptr, kPollMilliseconds);
    }
    return true;
}
