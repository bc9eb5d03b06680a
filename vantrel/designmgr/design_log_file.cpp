#include "designmgr/design_log_file.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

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

// Nobody else has the log open, so its size stays as it was at the open.
bool ReadWhole(HANDLE file, std::string& text) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) || static_cast<uint64_t>(size.QuadPart) > text.max_size())
        return false;
    text.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < text.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(file, &text[done], chunk, &got, nullptr)) return false;
        if (got == 0) break;
        done += got;
    }
    text.resize(done);
    return true;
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
