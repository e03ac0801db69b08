/*
 * Replaces a file in one step: the bytes go to a temporary file, which is synced, closed and then
 * renamed over the target. If a step up to the rename fails, the target keeps its old contents,
 * the temporary file is unlinked, and `why` receives the step and the system's error text.
 */
#include "stage/io/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace stage {

namespace {

bool writeAll(int fd, const unsigned char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        // write() may take fewer bytes than asked: with 4 of 10 written, the next round sends the
        // remaining 6.
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool fail(const char* step, const std::string& file, std::string* why) {
    if (why) *why = std::string(step) + " \"" + file + "\": " + std::strerror(errno);
    return false;
}

}  // namespace

bool writeWholeFile(const std::string& path, const void* data, size_t size, mode_t mode,
                    std::string* why) {
    const std::string tmp = unfinishedFileFor(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return fail("cannot create", tmp, why);
    const bool written = writeAll(fd, static_cast<const unsigned char*>(data), size);
    const bool synced = written && ::fsync(fd) == 0;
    // close() may overwrite errno, and fail() needs the value from the step that failed first.
    const int savedErrno = errno;
    // close() can report a write the kernel deferred (network file systems do).
    const bool closed = ::close(fd) == 0;
    if (!written || !synced || !closed) {
        if (!written || !synced) errno = savedErrno;
        fail(!written ? "cannot write" : !synced ? "cannot sync" : "cannot close", tmp, why);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        fail("cannot rename over", path, why);
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const size_t slash = path.rfind('/');
    // Keeping the slash makes "/x" give "/" rather than an empty name.
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace stage
