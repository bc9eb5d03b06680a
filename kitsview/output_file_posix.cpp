// The stand-in on Linux: open(2) with O_EXCL and O_NOFOLLOW, rename(2) into
// place, and signal handlers that remove it before the program ends.
#include "kitsview/output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace fs = std::filesystem;

namespace {

// The stand-in a signal has to remove; one at a time per program.
char g_stand_in[4096];
// Raised only once g_stand_in holds a whole name, so the handler does not unlink a half-copied
// path. The type is one that a handler may read while the main program writes it.
volatile sig_atomic_t g_armed = 0;

// InstallHandlers and SignalsHeld both walk this list, so a signal added here is handled and held
// off alike.
const int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};

// Calls only unlink and raise, which are allowed inside a signal handler. The raised signal is
// blocked while the handler runs, so it takes effect on return, by then with the default action.
extern "C" void RemoveStandInAndEnd(int signal_number) {
    if (g_armed) unlink(g_stand_in);
    // The handler was reset: the signal ends the program as it would have.
    raise(signal_number);
}

void InstallHandlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = RemoveStandInAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal_number : kEndingSignals) {
        // Passing a null action only reads the current setting, for example SIGHUP ignored under
        // nohup.
        struct sigaction earlier {};
        // A signal the caller ignores stays ignored.
        if (sigaction(signal_number, nullptr, &earlier) == 0 && earlier.sa_handler != SIG_IGN)
            sigaction(signal_number, &action, nullptr);
    }
    // Beyond the file size limit a write fails and is reported instead.
    signal(SIGXFSZ, SIG_IGN);
}

// Holds off the ending signals while the stand-in's name and the file agree.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (int signal_number : kEndingSignals)
            sigaddset(&held, signal_number);
        sigprocmask(SIG_BLOCK, &held, &earlier_);
    }
    // Puts back the saved mask instead of unblocking the list, so a signal the caller had blocked
    // stays blocked. One that arrived meanwhile is delivered here.
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &earlier_, nullptr); }

  private:
    sigset_t earlier_;
};

} // namespace

bool OutputFile::CheckTarget(std::string& error) {
    struct stat status {};
    if (stat(target_.c_str(), &status) != 0) {
        if (errno == ENOENT) return true;
        error = "cannot write " + target_.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = target_.string() + " is not a file; it is left as it is";
        return false;
    }
    // A rename needs write permission on the folder, not on the file, so without this test a
    // read-only file would be replaced. The mode bits are tested as well because access grants
    // root everything: mode 0444 & 0222 is 0 and is refused even for root.
    if ((status.st_mode & 0222) == 0 || access(target_.c_str(), W_OK) != 0) {
        error = target_.string() + " is read-only; it is left as it is";
        return false;
    }
    replaces_ = true;
    // Drops the file type and keeps the permission, set-id and sticky bits: 0100644 becomes 0644.
    mode_ = status.st_mode & 07777;
    return true;
}

bool OutputFile::CreateStandIn(std::string& error) {
    InstallHandlers();
    std::random_device device;
    // The process id fills the upper half of the seed, so two runs differ even if the device gives
    // both the same number.
    std::mt19937_64 random(device() ^ (static_cast<uint64_t>(getpid()) << 32));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path name = StandInName(random());
        if (name.native().size() >= sizeof g_stand_in) break;
        SignalsHeld held;
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            replaces_ ? 0600 : 0666);
        if (fd >= 0) {
            std::memcpy(g_stand_in, name.c_str(), name.native().size() + 1);
            g_armed = 1;
            handle_ = fd;
            stand_in_ = name;
            return true;
        }
        if (errno != EEXIST) {
            error = "cannot write " + target_.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    error = "cannot write " + target_.string() + ": no name is free for its stand-in";
    return false;
}

// write may take only part of the bytes, so the loop goes on from where it stopped. An interrupted
// call is repeated; a result of 0 counts as failure, since repeating it might never end.
bool OutputFile::WriteRaw(const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(static_cast<int>(handle_), bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool OutputFile::PutInPlace(std::string& error) {
    const int fd = static_cast<int>(handle_);
    const bool moded = !replaces_ || fchmod(fd, mode_) == 0;
    // Cleared before the close, whatever its result, so that Discard does not close a descriptor
    // number that may already belong to another file.
    handle_ = -1;
    // Some file systems report a failed write only at close, so the rename depends on this result
    // too.
    const bool closed = close(fd) == 0;
    if (moded && closed) {
        SignalsHeld held;
        if (rename(stand_in_.c_str(), target_.c_str()) == 0) {
            g_armed = 0;
            stand_in_.clear();
            return true;
        }
    }
    error = "cannot write " + target_.string() + ": " + std::strerror(errno);
    Discard();
    return false;
}

// Does nothing the second time, because an empty stand_in_ means there is nothing left to remove.
// PutInPlace calls it with the descriptor already closed.
void OutputFile::Discard() {
    if (handle_ >= 0) close(static_cast<int>(handle_));
    handle_ = -1;
    if (stand_in_.empty()) return;
    SignalsHeld held;
    unlink(stand_in_.c_str());
    g_armed = 0;
    stand_in_.clear();
}
