#include "support/run_files.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/dosfile.h"
#include "support/file_identity.h"
#include "support/interrupts.h"
#include "support/path_lookup.h"
#include "support/run_files_state.h"
#include "support/write_back_stream.h"

using namespace run_state;

namespace {

// The run's files as their folders show them before the run makes any there:
// each path is looked up, each folder read and each file's status taken
// once, however many of the checks ask.
class Survey {
  public:
    // The path found as DosResolve finds it; false when a folder on the way
    // does not exist.
    bool Resolve(const std::string& path, std::string& real) { return lookup_.Find(path, real); }
    // The status of the file at real, symbolic links followed; null when
    // there is none.
    const struct stat* Status(const std::string& real) {
        auto known = statuses_.find(real);
        if (known == statuses_.end()) {
            std::optional<struct stat> status;
            struct stat info;
            // Where nothing is, not even a link, there is nothing to follow.
            if (!Missing(real) && stat(real.c_str(), &info) == 0) status = info;
            known = statuses_.emplace(real, status).first;
        }
        return known->second ? &*known->second : nullptr;
    }
    FileIdentity Identity(const std::string& real) {
        const struct stat* status = Status(real);
        return status ? IdentityOfStat(*status) : FileIdentity{};
    }
    bool Missing(const std::string& real) { return lookup_.Entry(real) == PathEntry::kNone; }
    bool IsLink(const std::string& real) { return lookup_.Entry(real) == PathEntry::kLink; }

  private:
    PathLookup lookup_;
    std::map<std::string, std::optional<struct stat>> statuses_;
};

bool ReadOnly(const struct stat& info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// What a file of the run may not be instead of a plain file; empty when it
// is one.
std::string NoPlainFile(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return std::string();
    if (S_ISDIR(info.st_mode)) return kIsFolder;
    if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
    return "it is no plain file";
}

// Why a file of the run may not be written over: it is no plain file, or a
// read-only one; empty when it may.
std::string NoWritablePlainFile(const struct stat& info) {
    std::string reason = NoPlainFile(info);
    if (reason.empty() && ReadOnly(info)) reason = kIsReadOnly;
    return reason;
}

// An earlier design is replaced only when it could be written in place: a
// plain file that is not read-only and that this user may write. Otherwise
// reason says why not.
bool MayReplace(const std::string& path, const struct stat& info, std::string& reason) {
    reason = NoWritablePlainFile(info);
    if (!reason.empty()) return false;
    int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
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
// standard output; reason says why. Each attempt looks at path afresh just
// before it opens it: what lay there a moment ago may have changed.
Taken TakeTemp(const std::string& path, int& fd, std::string& reason) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat before;
        const bool existed = lstat(path.c_str(), &before) == 0;
        if (existed) reason = NoWritablePlainFile(before);
        if (!reason.empty()) return Taken::kRefused;
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0) {
            reason = std::strerror(errno);
            return existed ? Taken::kRefused : Taken::kFolderRefused;
        }
        struct stat held, now;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &held) != 0) {
            reason = errno == EWOULDBLOCK ? kAnotherRun : std::strerror(errno);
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
        reason = NoPlainFile(held);
        if (reason.empty() && held.st_nlink != 1) reason = kHasMoreNames;
        if (reason.empty() && is_output) reason = "standard output goes into it";
        if (reason.empty() && ftruncate(fd, 0) != 0) reason = std::strerror(errno);
        if (!reason.empty()) {
            close(fd);
            return Taken::kRefused;
        }
        return Taken::kYes;
    }
    reason = "other runs keep replacing it";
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

// The name a file of the run takes beside the design found: the design's
// name with the file's extension (from the last dot on), found in its
// folder as any path is. So every run on one design uses the same temporary
// file, whatever spelling or link reached the design.
std::string Beside(Survey& survey, const std::string& design, const std::string& file) {
    const std::string name = NameOf(design);
    const size_t dot = file.rfind('.');
    const std::string beside = FolderOf(design) + name.substr(0, name.rfind('.')) +
                               (dot == std::string::npos ? std::string() : file.substr(dot));
    std::string found;
    return survey.Resolve(beside, found) ? found : beside;
}
} // namespace

const char* RunFiles::Refusal(std::FILE* library, const char* design_path, const char* temp_path,
                              const char* stand_in_path, std::string& reason) {
    InterruptsHeld held;
    stage = kRunning;
    const FileIdentity source = IdentityOfStream(library);
    // Nothing is made or removed in the folders of the run's files until
    // the temporary file is taken.
    Survey survey;
    reason = kIsLibrary;
    for (const char* path : {design_path, temp_path, stand_in_path}) {
        std::string real;
        if (survey.Resolve(path, real) && SameFile(source, survey.Identity(real))) return path;
    }
    std::string design;
    if (!survey.Resolve(design_path, design)) {
        reason = OpenFailureReason(design_path, ENOENT);
        return design_path;
    }
    std::string temp = Beside(survey, design, temp_path);
    std::string stand_in = Beside(survey, design, stand_in_path);
    if (SameFile(source, survey.Identity(temp))) return temp_path;
    if (SameFile(source, survey.Identity(stand_in))) return stand_in_path;

    // The earlier design, when there is one; the survey keeps it.
    const struct stat* const earlier = survey.Status(design);
    if (earlier && !MayReplace(design, *earlier, reason)) return design_path;
    // A design reached through a symbolic link is written where the link
    // leads, also when no design lies there yet, and beside it there; the
    // files there are checked anew.
    if (survey.IsLink(design)) {
        std::string target;
        if (!LinkTarget(design, target)) {
            reason = "it is a symbolic link that leads into no folder";
            return design_path;
        }
        temp = Beside(survey, target, temp);
        stand_in = Beside(survey, target, stand_in);
        design = target;
        const FileIdentity earlier_file = survey.Identity(design);
        const FileIdentity temp_file = survey.Identity(temp);
        if (SameFile(source, temp_file)) return temp_path;
        reason = kIsDesign;
        if (SameFile(earlier_file, temp_file)) return temp_path;
        reason = kIsLibrary;
        if (SameFile(source, survey.Identity(stand_in))) return stand_in_path;
    }
    // A leftover stand-in that is the earlier design itself, by the design's
    // own name (a link named so) or through a link, is refused, not removed.
    reason = kIsDesign;
    if (SameFile(survey.Identity(design), survey.Identity(stand_in))) return stand_in_path;
    reason = std::strerror(ENAMETOOLONG);
    if (!Keep(design_real, design)) return design_path;

    int temp_fd = -1;
    reason.clear();
    switch (TakeTemp(temp, temp_fd, reason)) {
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
        reason = std::strerror(ENAMETOOLONG);
        return temp_path;
    }
    temp_ = Buffered(fdopen(temp_fd, "w+b"), temp_buffer_);

    // A stand-in left by a run that was killed is replaced; O_EXCL and
    // O_NOFOLLOW make sure that the file written is a new one.
    unlink(stand_in.c_str());
    int stand_in_fd =
        open(stand_in.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (stand_in_fd < 0) {
        const bool in_the_way = errno == EEXIST;
        reason = in_the_way ? "it is in the way and cannot be removed" : std::strerror(errno);
        return in_the_way ? stand_in_path : design_path;
    }
    if (!Keep(stand_in_real, stand_in)) {
        unlink(stand_in.c_str());
        close(stand_in_fd);
        reason = std::strerror(ENAMETOOLONG);
        return stand_in_path;
    }
    if (earlier) {
        // The new design keeps the earlier one's owner and access rights; a
        // change of owner only works for the administrator and is no failure.
        const int owner_kept = fchown(stand_in_fd, earlier->st_uid, earlier->st_gid);
        (void)owner_kept;
        fchmod(stand_in_fd, earlier->st_mode & 07777);
    }
    design_ = Buffered(WriteBackStream(stand_in_fd), design_buffer_);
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
