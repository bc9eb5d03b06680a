#include "support/run_files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/dosfile.h"
#include "support/file_identity.h"
#include "support/interrupts.h"
#include "support/run_files_state.h"

using namespace run_state;

namespace {

bool ReadOnly(const struct stat& info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// An earlier design is replaced only when it could be written in place: a
// plain file that is not read-only and that this user may write.
bool MayReplace(const std::string& path, const struct stat& info) {
    if (!S_ISREG(info.st_mode) || ReadOnly(info)) return false;
    int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    return path.substr(FolderOf(path).size());
}

enum class Taken { kYes, kRefused, kFolderRefused };

// Links followed from a design at most, as the system does.
constexpr int kMaxLinks = 40;

// Opens, locks and empties the temporary file. A file that another run holds
// is refused, as is one that is read-only, no plain file (a symbolic link is
// none), one name of a file that has more, which emptying would damage, or
// standard output.
Taken TakeTemp(const std::string& path, int& fd) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat before;
        const bool existed = lstat(path.c_str(), &before) == 0;
        if (existed && (!S_ISREG(before.st_mode) || ReadOnly(before))) return Taken::kRefused;
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0) return existed ? Taken::kRefused : Taken::kFolderRefused;
        struct stat held, now;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &held) != 0) {
            close(fd);
            return Taken::kRefused;
        }
        // The run that held the lock may have removed the file meanwhile: a
        // lock on a file without a name keeps out no one.
        if (lstat(path.c_str(), &now) != 0 || now.st_dev != held.st_dev ||
            now.st_ino != held.st_ino) {
            close(fd);
            continue;
        }
        // Standard output sent into it would end up in the design.
        struct stat output;
        const bool is_output = fstat(STDOUT_FILENO, &output) == 0 && output.st_dev == held.st_dev &&
                               output.st_ino == held.st_ino;
        if (!S_ISREG(held.st_mode) || held.st_nlink != 1 || is_output || ftruncate(fd, 0) != 0) {
            close(fd);
            return Taken::kRefused;
        }
        return Taken::kYes;
    }
    return Taken::kRefused;
}

// The file that the symbolic link at path leads to, through further links,
// with its folder's real path; the file need not exist, its folder must.
bool LinkTarget(const std::string& path, std::string& target) {
    std::string at = path;
    for (int depth = 0;; ++depth) {
        struct stat info;
        if (lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        char link[PATH_MAX];
        const ssize_t size = readlink(at.c_str(), link, sizeof link - 1);
        if (size <= 0 || depth == kMaxLinks) return false;
        link[size] = '\0';
        at = link[0] == '/' ? std::string(link) : FolderOf(at) + link;
    }
    const std::string name = NameOf(at);
    char folder[PATH_MAX];
    if (name.empty() || name == "." || name == ".." ||
        !realpath(FolderOf(at).empty() ? "." : FolderOf(at).c_str(), folder))
        return false;
    target = std::string(folder) + "/" + name;
    return true;
}

// The name a file of the run takes beside the file a design's link points
// to: the design's stem in its name (up to the first dot) becomes the
// target's, so that every run on that file uses the same temporary file.
std::string Beside(const std::string& target, const std::string& design, const std::string& file) {
    const std::string target_name = NameOf(target);
    const std::string name = NameOf(file);
    const size_t stem = std::min(NameOf(design).find('.'), name.size());
    return FolderOf(target) + target_name.substr(0, target_name.find('.')) + name.substr(stem);
}
} // namespace

const char* RunFiles::Refusal(std::FILE* library, const char* design_path, const char* temp_path,
                              const char* stand_in_path) {
    InterruptsHeld held;
    stage = kRunning;
    const FileIdentity source = IdentityOfStream(library);
    if (SameFile(source, IdentityOfPath(design_path))) return design_path;
    if (SameFile(source, IdentityOfPath(temp_path))) return temp_path;
    if (SameFile(source, IdentityOfPath(stand_in_path))) return stand_in_path;
    std::string design, temp, stand_in;
    if (!DosResolve(design_path, design) || !DosResolve(temp_path, temp) ||
        !DosResolve(stand_in_path, stand_in))
        return design_path;

    struct stat earlier;
    const bool replaces = stat(design.c_str(), &earlier) == 0;
    if (replaces && !MayReplace(design, earlier)) return design_path;
    // A design reached through a symbolic link is written where the link
    // leads, also when no design lies there yet, and beside it there; the
    // files there are checked anew.
    struct stat link;
    if (lstat(design.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::string target;
        if (!LinkTarget(design, target)) return design_path;
        temp = Beside(target, design, temp);
        stand_in = Beside(target, design, stand_in);
        design = target;
        const FileIdentity earlier_file = IdentityOfRealPath(design);
        const FileIdentity temp_file = IdentityOfRealPath(temp);
        if (SameFile(source, temp_file) || SameFile(earlier_file, temp_file)) return temp_path;
        if (SameFile(source, IdentityOfRealPath(stand_in))) return stand_in_path;
    }
    // A leftover stand-in that is the earlier design itself, by the design's
    // own name (a link named so) or through a link, is refused, not removed.
    if (SameFile(IdentityOfRealPath(design), IdentityOfRealPath(stand_in))) return stand_in_path;
    if (!Keep(design_real, design)) return design_path;

    int temp_fd = -1;
    switch (TakeTemp(temp, temp_fd)) {
    case Taken::kYes:
        break;
    case Taken::kRefused:
        return temp_path;
    case Taken::kFolderRefused:
        return design_path;
    }
    if (!Keep(temp_real, temp)) {
        unlink(temp.c_str());
        close(temp_fd);
        return temp_path;
    }
    temp_ = Stream(temp_fd, "w+b", temp_buffer_);

    // A stand-in left by a run that was killed is replaced; O_EXCL and
    // O_NOFOLLOW make sure that the file written is a new one.
    unlink(stand_in.c_str());
    int stand_in_fd =
        open(stand_in.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (stand_in_fd < 0) return errno == EEXIST ? stand_in_path : design_path;
    if (!Keep(stand_in_real, stand_in)) {
        unlink(stand_in.c_str());
        close(stand_in_fd);
        return stand_in_path;
    }
    if (replaces) {
        // The new design keeps the earlier one's owner and access rights; a
        // change of owner only works for the administrator and is no failure.
        const int owner_kept = fchown(stand_in_fd, earlier.st_uid, earlier.st_gid);
        (void)owner_kept;
        fchmod(stand_in_fd, earlier.st_mode & 07777);
    }
    design_ = Stream(stand_in_fd, "wb", design_buffer_);
    return nullptr;
}

bool RunFiles::Commit() {
    InterruptsHeld held;
    stage = kCommitting;
    bool stored = CloseDesign();
    if (stored) {
        // The parts are in the design now. Emptied before the rename, which
        // starts the design's write-back, the temporary file goes at once
        // when it is closed; left full it would only go slower.
        const int emptied = ftruncate(fileno(temp_), 0);
        (void)emptied;
        stored = std::rename(stand_in_real, design_real) == 0;
    }
    if (!stored) {
        stage = kRunning;
        return false;
    }
    stand_in_real[0] = '\0';
    stage = kFinished;
    // Removed while still locked, so that no run takes it up in between.
    unlink(temp_real);
    temp_real[0] = '\0';
    std::fclose(temp_);
    temp_ = nullptr;
    return true;
}

void DiscardRunFiles() {
    if (stand_in_real[0]) unlink(stand_in_real);
    stand_in_real[0] = '\0';
    if (temp_real[0]) unlink(temp_real);
    temp_real[0] = '\0';
}

bool DiscardRunFilesOnInterrupt() {
    if (stage == kCommitting || stage == kFinished) return false;
    DiscardRunFiles();
    return true;
}
