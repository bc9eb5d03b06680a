/*
 * Reads identities and versions from an open handle's file information. A path is opened just for
 * the query and closed again, while a stream lends its own handle, which stays open.
 */
#include "support/file_identity.h"

#include <io.h>
#include <windows.h>

namespace {

FileIdentity IdentityOfHandle(HANDLE handle) {
    FileIdentity identity;
    BY_HANDLE_FILE_INFORMATION info;
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &info))
        return identity;
    identity.known = true;
    identity.volume = info.dwVolumeSerialNumber;
    // The index comes in two 32-bit halves; widening the high one first keeps the shift by 32
    // defined. High 1 and low 2 give 0x100000002.
    identity.file = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    identity.links = info.nNumberOfLinks;
    return identity;
}

} // namespace

FileIdentity IdentityOfStream(std::FILE* stream) {
    return IdentityOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))));
}

FileVersion VersionOfStream(std::FILE* stream) {
    BY_HANDLE_FILE_INFORMATION info;
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &info))
        return FileVersion{};
    const uint64_t written =
        (uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) | info.ftLastWriteTime.dwLowDateTime;
    // The last field, changed, is 0 for every file, so it never tells two versions apart here.
    return FileVersion{true, (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
                       static_cast<int64_t>(written), 0};
}

// FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened too, so folders have identities as well.
FileIdentity IdentityOfPath(const char* dos_path) {
    // Asking for no access at all works on files that others hold open.
    HANDLE handle = CreateFileA(dos_path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    FileIdentity identity = IdentityOfHandle(handle);
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    return identity;
}
