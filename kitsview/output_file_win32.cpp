// The stand-in on Windows: CreateFileW with CREATE_NEW, MoveFileExW into
// place, and a console handler that removes it when the console interrupts.
#include "kitsview/output_file.h"

#include <windows.h>

#include <random>

namespace fs = std::filesystem;

namespace {

// The stand-in the console handler has to remove; one at a time.
wchar_t g_stand_in[32768];
// The console handler runs in a thread of its own, so the flag is read and set with interlocked
// calls.
volatile LONG g_armed = 0;

// The compare-exchange of 0 with 0 reads the flag without changing it. Returning FALSE passes the
// event on to the next handler, by default the one that ends the process.
BOOL WINAPI RemoveStandInAndEnd(DWORD) {
    // Opened with FILE_SHARE_DELETE: the name goes now, the file with its
    // last handle when the program ends.
    if (InterlockedCompareExchange(&g_armed, 0, 0)) DeleteFileW(g_stand_in);
    return FALSE;
}

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::string LastError() {
    return "error " + std::to_string(GetLastError());
}

} // namespace

// Only a missing file counts as a new one. A missing folder gives a different code,
// ERROR_PATH_NOT_FOUND, and is already refused here.
bool OutputFile::CheckTarget(std::string& error) {
    const DWORD attributes = GetFileAttributesW(target_.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD failure = GetLastError();
        if (failure == ERROR_FILE_NOT_FOUND) return true;
        error = "cannot write " + target_.string() + ": error " + std::to_string(failure);
        return false;
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) {
        error = target_.string() + " is not a file; it is left as it is";
        return false;
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        error = target_.string() + " is read-only; it is left as it is";
        return false;
    }
    replaces_ = true;
    mode_ = attributes;
    return true;
}

bool OutputFile::CreateStandIn(std::string& error) {
    // A static local is initialised once, so the handler is registered a single time however many
    // outputs are opened.
    static const bool installed = SetConsoleCtrlHandler(RemoveStandInAndEnd, TRUE) != 0;
    (void)installed;
    std::random_device device;
    std::mt19937_64 random(device() ^ (static_cast<uint64_t>(GetCurrentProcessId()) << 32));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path name = StandInName(random());
        // The size is in bytes, so it is divided by the element size to give characters. The
        // comparison leaves room for the closing NUL.
        if (name.native().size() >= sizeof g_stand_in / sizeof g_stand_in[0]) break;
        // CREATE_NEW fails if the name is taken. Sharing only deletion keeps others from opening
        // the file to read or write while it is incomplete, yet lets the console handler delete it
        // while this handle is open.
        const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            // Disarmed during the copy, because the handler's thread could otherwise read a name
            // that is half old and half new.
            InterlockedExchange(&g_armed, 0);
            wcscpy(g_stand_in, name.c_str());
            InterlockedExchange(&g_armed, 1);
            handle_ = reinterpret_cast<std::intptr_t>(file);
            stand_in_ = name;
            return true;
        }
        // Either code means the name is taken, so another is tried, up to 100 in all; any other
        // failure ends the search.
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
            error = "cannot write " + target_.string() + ": " + LastError();
            return false;
        }
    }
    error = "cannot write " + target_.string() + ": no name is free for its stand-in";
    return false;
}

bool OutputFile::WriteRaw(const char* bytes, std::size_t size) {
    while (size > 0) {
        // WriteFile takes a 32-bit count, so a larger block goes in pieces of at most 1 GiB: 3 GiB
        // needs at least three calls. A short write simply continues from the bytes that were
        // taken.
        const DWORD piece = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(AsHandle(handle_), bytes, piece, &written, nullptr) || written == 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

bool OutputFile::PutInPlace(std::string& error) {
    const HANDLE file = AsHandle(handle_);
    // Cleared before the close so that Discard, on failure, does not close the handle again.
    handle_ = -1;
    // The move runs only if the close succeeded. MOVEFILE_REPLACE_EXISTING lets it take over an
    // existing name, and MOVEFILE_WRITE_THROUGH makes it return only after the move has reached
    // the disk.
    if (CloseHandle(file) && MoveFileExW(stand_in_.c_str(), target_.c_str(),
                                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        InterlockedExchange(&g_armed, 0);
        stand_in_.clear();
        // The earlier file's attributes (hidden, archive and the like) stay.
        if (replaces_) SetFileAttributesW(target_.c_str(), mode_);
        return true;
    }
    error = "cannot write " + target_.string() + ": " + LastError();
    Discard();
    return false;
}

// The handle is closed first because a deleted file stays until its last handle is gone. With
// stand_in_ empty there is nothing to delete, so a second call is harmless.
void OutputFile::Discard() {
    if (handle_ != -1) CloseHandle(AsHandle(handle_));
    handle_ = -1;
    if (stand_in_.empty()) return;
    InterlockedExchange(&g_armed, 0);
    DeleteFileW(stand_in_.c_str());
    stand_in_.clear();
}
