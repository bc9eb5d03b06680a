/*
 * Reduces the system's file information to a FileIdentity, so that names and open streams can be
 * compared. The lookups end in one converter per system, IdentityOfHandle on Windows and
 * IdentityOfStat on POSIX. A failed lookup gives a default identity with known false, which
 * SameFile never matches.
 */
#include "support/file_identity.h"

#include <string>

#include "support/dosfile.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

#ifdef _WIN32
FileIdentity IdentityOfHandle(HANDLE handle) {
    FileIdentity identity;
    BY_HANDLE_FILE_INFORMATION info;
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &info))
        return identity;
    identity.known = true;
    identity.volume = info.dwVolumeSerialNumber;
    // Widened before the shift, since a 32-bit value cannot be shifted by 32.
    identity.file = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    identity.links = info.nNumberOfLinks;
    return identity;
}
#else
FileIdentity IdentityOfStat(const struct stat& info) {
    FileIdentity identity;
    identity.known = true;
    identity.volume = static_cast<uint64_t>(info.st_dev);
    identity.file = static_cast<uint64_t>(info.st_ino);
    identity.links = static_cast<uint32_t>(info.st_nlink);
    return identity;
}
#endif

} // namespace

#ifdef _WIN32
FileIdentity IdentityOfStream(std::FILE* stream) {
    // _get_osfhandle gives -1 on failure, which is INVALID_HANDLE_VALUE, so the check in
    // IdentityOfHandle covers it.
    return IdentityOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))));
}

// FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileA open a folder too.
FileIdentity IdentityOfPath(const char* dos_path) {
    // Asking for no access at all works on files that others hold open.
    HANDLE handle = CreateFileA(dos_path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    FileIdentity identity = IdentityOfHandle(handle);
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    return identity;
}
#else
FileIdentity IdentityOfStream(std::FILE* stream) {
    struct stat info;
    if (fstat(fileno(stream), &info) != 0) return FileIdentity{};
    return IdentityOfStat(info);
}

FileIdentity IdentityOfPath(const char* dos_path) {
    std::string real;
    if (!DosResolve(dos_path, real)) return FileIdentity{};
    return IdentityOfRealPath(real);
}

FileIdentity IdentityOfRealPath(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return FileIdentity{};
    return IdentityOfStat(info);
}
#endif

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
    // A file number is unique only within its volume, so both must agree. Without the known tests,
    // two failed lookups would compare equal as zeros.
    return a.known && b.known && a.volume == b.volume && a.file == b.file;
}
