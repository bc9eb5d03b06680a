#include "designmgr/design_log_file.h"

#include "common/win32_file.h"

namespace {

// With delete access the log can be deleted on the handle it was read
// through. A log that may not be deleted (read-only, no right) is still read.
FileHandle OpenExclusively(const std::string& path) {
    for (const DWORD access : {GENERIC_READ | DELETE, DWORD{GENERIC_READ}}) {
        FileHandle file = OpenFile(path, access, kShareNone, OPEN_EXISTING);
        if (file.IsOpen() || GetLastError() != ERROR_ACCESS_DENIED) return file;
    }
    return FileHandle();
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
    const FileHandle file = OpenExclusively(path);
    if (!file.IsOpen()) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            result.state = DesignLogState::Busy;
        return result;
    }
    result.state = DesignLogState::Busy;
    // A read from a device might never end.
    LARGE_INTEGER size{};
    if (GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.Get(), &size))
        return result;
    if (static_cast<uint64_t>(size.QuadPart) > kDesignLogLimit) {
        result.state = DesignLogState::TooLarge;
        result.deleted = DeleteOnClose(file.Get());
        return result;
    }
    // Held exclusively, the log cannot grow while it is read.
    std::string text;
    text.reserve(static_cast<size_t>(size.QuadPart));
    if (ReadWholeFile(file.Get(), text) && text.size() <= kDesignLogLimit) {
        result.state = DesignLogState::Read;
        if (actOn(text)) result.deleted = DeleteOnClose(file.Get());
    }
    return result;
}

void DeleteDesignLog(const std::string& logFile) {
    if (!logFile.empty()) DeleteFileA(logFile.c_str());
}
