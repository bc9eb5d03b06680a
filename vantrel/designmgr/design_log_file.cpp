#include "designmgr/design_log_file.h"

#include <windows.h>

namespace {

// With delete access the log can be deleted on the handle it was read
// through. A log that may not be deleted (read-only, no right) is still read.
HANDLE OpenExclusively(const std::string& path) {
    for (const DWORD access : {GENERIC_READ | DELETE, DWORD{GENERIC_READ}}) {
        const HANDLE file = CreateFileA(path.c_str(), access, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED) return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool ReadWhole(HANDLE file, std::string& text) {
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) return false;
        if (got == 0) return true;
        text.append(buffer, got);
    }
}

bool DeleteOnClose(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                      sizeof disposition) != 0;
}

} // namespace

DesignLogRead ReadDesignLog(const std::string& path,
                            const std::function<bool(std::string_view text)>& actOn) {
    DesignLogRead result;
    if (path.empty()) return result;
    const HANDLE file = OpenExclusively(path);
    if (file == INVALID_HANDLE_VALUE) return result;
    std::string text;
    if (ReadWhole(file, text)) {
        result.read = true;
        if (actOn(text)) result.deleted = DeleteOnClose(file);
    }
    CloseHandle(file);
    return result;
}
