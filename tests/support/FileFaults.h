#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

// Faults of the file system for tests of the writers of saved files.

// Files may grow only to `bytes`: the disk fills up part way through a write.
class DiskFullAfter {
  public:
    explicit DiskFullAfter(rlim_t bytes) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~DiskFullAfter() { setrlimit(RLIMIT_FSIZE, &saved_); }
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

  private:
    rlimit saved_{};
};

// Runs `write` in a child process that the kernel kills (SIGXFSZ) the moment a file it writes
// grows past `bytes`: 0 kills it at its first write after opening the file, more kills it part
// way through. Returns the signal that ended the child, or 0 when it finished on its own.
inline int killedWhileWriting(rlim_t bytes, const std::function<void()>& write) {
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_DFL);
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
        write();
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}
