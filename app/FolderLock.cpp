/*
 * Takes an exclusive flock on a file in the folder and writes the process id into it, so that a
 * program refused later can name the holder. The open descriptor in fd_ carries the lock: closing
 * it, in the destructor or when the process ends, gives the folder up.
 */
#include "FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The process id the holder wrote into the lock file; 0 when there is none.
long holderOf(int fd) {
    // Reading one byte less than the zeroed buffer leaves a terminator for strtol: "4711\n" gives
    // 4711, an empty file 0.
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    return n > 0 ? std::strtol(text, nullptr, 10) : 0;
}

}  // namespace

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::lock(const std::string& folder, std::string* why) {
    const std::string path =
        folder + (folder.empty() || folder.back() == '/' ? "" : "/") + kFileName;
    // No O_TRUNC here: the lock is not yet ours, and emptying the file would wipe the holder's
    // number. O_CLOEXEC keeps an exec'd program from inheriting the descriptor and the lock with
    // it.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *why = "cannot make the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since the read and the close below may change errno.
        const int error = errno;
        const long holder = holderOf(fd);
        ::close(fd);
        if (error != EWOULDBLOCK) {
            *why = "cannot lock " + path + ": " + std::strerror(error);
            return false;
        }
        *why = "another Seaside Words program" +
               (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
               " is using the folder " + folder +
               "; only one at a time may keep its settings there: close it, or give this one "
               "another folder with --writable DIR";
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // Only the message of a second program needs the number; the lock holds without it.
    }
    // An earlier lock goes only after the new one is held, so a failed call leaves it in place.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return true;
}
