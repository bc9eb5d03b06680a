#include "support/run_files.h"

#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <io.h>
#include <string>
#include <windows.h>

#include "support/file_identity.h"
#include "support/run_files_state.h"

using namespace run_state;

namespace {

// A file that anyone holds open, even only to look at it as a run starting
// on the same design does, cannot be replaced; such a look is over in a
// moment, a program that keeps the design open makes the run fail.
bool PutInPlace(const char* stand_in, const char* design) {
    constexpr int kAttempts = 100;
    constexpr DWORD kPause = 10; // milliseconds
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExA(stand_in, design, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if (attempt == kAttempts ||
            (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION))
            return false;
        Sleep(kPause);
    }
}
// The system's words for error, without the line end they come with.
std::string SystemReason(DWORD error) {
    char text[256] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, text, sizeof text, nullptr);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' ||
                          text[length - 1] == ' ' || text[length - 1] == '.'))
        --length;
    if (length == 0) return "system error " + std::to_string(error);
    return std::string(text, length);
}

// The first of the paths, as typed, that names the library; nullptr when
// none does.
const char* TypedPathOfLibrary(const FileIdentity& library, const char* design_path,
                               const char* temp_path, const char* stand_in_path) {
    for (const char* path : {design_path, temp_path, stand_in_path})
        if (SameFile(library, IdentityOfPath(path))) return path;
    return nullptr;
}

// Why a file with these attributes is no file of the run.
const char* Refusing(DWORD attributes) {
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? kIsFolder : kIsReadOnly;
}

} // namespace

const char* RunFiles::Refusal(std::FILE* library, const char* design_path, const char* temp_path,
                              const char* stand_in_path, std::string& reason) {
    stage = kRunning;
    const FileIdentity source = IdentityOfStream(library);
    reason = kIsLibrary;
    if (const char* named = TypedPathOfLibrary(source, design_path, temp_path, stand_in_path))
        return named;
    if (!Keep(design_real, design_path) || std::strlen(stand_in_path) >= kRealPathMax) {
        reason = SystemReason(ERROR_FILENAME_EXCED_RANGE);
        return design_path;
    }

    constexpr DWORD kRefusing = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY;
    const DWORD design_attributes = GetFileAttributesA(design_path);
    if (design_attributes != INVALID_FILE_ATTRIBUTES) {
        if (design_attributes & kRefusing) {
            reason = Refusing(design_attributes);
            return design_path;
        }
        // Shared for deleting too, so that a run putting its design in place
        // meanwhile is not stopped by this look.
        HANDLE earlier = CreateFileA(design_path, GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
        if (earlier == INVALID_HANDLE_VALUE) {
            reason = SystemReason(GetLastError());
            return design_path;
        }
        CloseHandle(earlier);
    }

    // Shared with no one, which keeps a second run out, and removed by the
    // system when the handle closes, whichever way the program ends.
    const DWORD temp_attributes = GetFileAttributesA(temp_path);
    const bool temp_existed = temp_attributes != INVALID_FILE_ATTRIBUTES;
    if (temp_existed && (temp_attributes & kRefusing)) {
        reason = Refusing(temp_attributes);
        return temp_path;
    }
    // A leftover that is one name of a file with more, the design's above
    // all, would empty that file.
    const FileIdentity leftover = IdentityOfPath(temp_path);
    reason = kHasMoreNames;
    if (leftover.known && (leftover.links > 1 || SameFile(leftover, IdentityOfPath(design_path))))
        return temp_path;
    // Nor is a leftover stand-in that is the design by another name removed:
    // through a link that removes the design.
    reason = kIsDesign;
    if (SameFile(IdentityOfPath(stand_in_path), IdentityOfPath(design_path))) return stand_in_path;
    HANDLE temp =
        CreateFileA(temp_path, GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (temp == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        reason = error == ERROR_SHARING_VIOLATION ? kAnotherRun : SystemReason(error);
        return temp_existed || error == ERROR_SHARING_VIOLATION ? temp_path : design_path;
    }
    if (!SetEndOfFile(temp)) {
        reason = SystemReason(GetLastError());
        CloseHandle(temp);
        return temp_path;
    }
    temp_ = Buffered(_fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(temp), _O_BINARY), "w+b"),
                     temp_buffer_);

    DeleteFileA(stand_in_path);
    HANDLE stand_in = CreateFileA(stand_in_path, GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (stand_in == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        reason = SystemReason(error);
        return error == ERROR_FILE_EXISTS || error == ERROR_ACCESS_DENIED ? stand_in_path
                                                                          : design_path;
    }
    // Only now is the stand-in this run's: a run refused earlier must not
    // remove the stand-in of the run that holds the design.
    Keep(stand_in_real, stand_in_path);
    design_ =
        Buffered(_fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(stand_in), _O_BINARY), "wb"),
                 design_buffer_);
    return nullptr;
}

bool RunFiles::Commit() {
    int running = kRunning;
    if (!stage.compare_exchange_strong(running, kCommitting)) {
        // An interrupt is ending the program.
        for (;;)
            Sleep(INFINITE);
    }
    const bool stored = CloseDesign();
    if (!stored || !PutInPlace(stand_in_real, design_real)) {
        stage = kRunning;
        return false;
    }
    stand_in_real[0] = '\0';
    stage = kFinished;
    std::fclose(temp_);
    temp_ = nullptr;
    return true;
}

void DiscardRunFiles() {
    // A stand-in still open goes when its handle closes, at the latest when
    // the program ends.
    if (stand_in_real[0]) DeleteFileA(stand_in_real);
    stand_in_real[0] = '\0';
}

bool DiscardRunFilesOnInterrupt() {
    int was = kRunning;
    stage.compare_exchange_strong(was, kNoRun);
    if (was == kCommitting || was == kFinished) return false;
    DiscardRunFiles();
    return true;
}
