/*
 * Gives a run a private temporary folder and clears away those left by dead runs. The constructor
 * first sweeps the temporary folder, then makes, locks and renames its own; the destructor deletes
 * it. The flock on the lock file is the sign of life between processes, and the system drops it
 * when a process dies.
 */
#include "app/RunFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace trackside::app {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRunPrefix = "trackside-run-";
constexpr const char* kLockFile = ".lock";

void RemoveAbandonedRuns(const fs::path& base) {
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(kRunPrefix, 0) != 0) continue;
        // Opened without O_CREAT, so a folder lacking a lock file is left alone.
        const int fd = ::open((it->path() / kLockFile).c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        // Does not wait: failure means another run holds the lock, and its folder stays.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code removeError;
            fs::remove_all(it->path(), removeError);
        }
        ::close(fd);
    }
}

}  // namespace

RunFolder::RunFolder() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) throw std::runtime_error("no usable temporary folder for the run: " + ec.message());
    RemoveAbandonedRuns(base);
    // Made and locked under another name first, so that no other run can take it for an
    // abandoned one before its lock is held.
    std::random_device rd;
    const std::string name = std::to_string(::getpid()) + "-" + std::to_string(rd());
    const fs::path making = base / ("trackside-new-" + name);
    // An existing folder also gives false, so two runs cannot share one.
    if (!fs::create_directory(making, ec))
        throw std::runtime_error("cannot create a folder for the run in the temporary folder " +
                                 base.string() + ": " + ec.message());
    lock_ = ::open((making / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    path_ = base / (kRunPrefix + name);
    // The lock belongs to the open file, not its path, so it survives the rename.
    if (lock_ >= 0 && ::flock(lock_, LOCK_EX) == 0) fs::rename(making, path_, ec);
    if (lock_ < 0 || ec) {
        fs::remove_all(making, ec);
        if (lock_ >= 0) ::close(lock_);
        throw std::runtime_error("cannot prepare a folder for the run in the temporary folder " +
                                 base.string());
    }
}

RunFolder::~RunFolder() {
    // Deleted while the lock is still held, which keeps a sweeping run out meanwhile.
    std::error_code ec;
    fs::remove_all(path_, ec);
    ::close(lock_);
}

}  // namespace trackside::app
