/*
 * Fills identities and versions from stat results; a status that cannot be had leaves the default
 * value, whose known is false, so the comparisons fail on it.
 */
#include "support/file_identity.h"

#include <sys/stat.h>

#include "support/dosfile.h"

FileIdentity IdentityOfStat(const struct stat& info) {
    FileIdentity identity;
    identity.known = true;
    identity.volume = static_cast<uint64_t>(info.st_dev);
    identity.file = static_cast<uint64_t>(info.st_ino);
    identity.links = static_cast<uint32_t>(info.st_nlink);
    return identity;
}

FileIdentity IdentityOfStream(std::FILE* stream) {
    struct stat info;
    if (fstat(fileno(stream), &info) != 0) return FileIdentity{};
    return IdentityOfStat(info);
}

FileVersion VersionOfStream(std::FILE* stream) {
    struct stat info;
    if (fstat(fileno(stream), &info) != 0) return FileVersion{};
    auto nanoseconds = [](const timespec& t) {
        // Widened before multiplying, since a 32-bit time_t would overflow; 2 s and 5 ns give
        // 2000000005.
        return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    return FileVersion{true, static_cast<uint64_t>(info.st_size), nanoseconds(info.st_mtim),
                       nanoseconds(info.st_ctim)};
}

FileIdentity IdentityOfPath(const char* dos_path) {
    std::string real;
    struct stat info;
    // The lookup must come first: stat needs the real spelling it stores.
    if (!DosResolve(dos_path, real) || stat(real.c_str(), &info) != 0) return FileIdentity{};
    return IdentityOfStat(info);
}
