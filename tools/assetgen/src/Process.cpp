/*
 * Runs a child with fork and execvp, sends its standard output and error to a pipe or to
 * /dev/null, and turns the wait status into one int. The pipe is read to its end before waitpid,
 * because a child with much to say would otherwise block on a full pipe while the parent waits.
 */
#include "Process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

namespace assetgen {

int runProcess(const std::vector<std::string>& argv, std::string* output) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int pipeFd[2] = {-1, -1};
    if (output && pipe2(pipeFd, O_CLOEXEC) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) {
        if (output) {
            close(pipeFd[0]);
            close(pipeFd[1]);
        }
        return -1;
    }
    if (pid == 0) {
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        const int out = output ? pipeFd[1] : devNull;
        dup2(out, 1);
        dup2(out, 2);
        execvp(args[0], args.data());
        // Reached only when execvp fails, so a program that is not installed yields status 127.
        _exit(127);
    }
    if (output) {
        // While the parent holds this write end, read would never report the end of the output.
        close(pipeFd[1]);
        char buf[4096];
        ssize_t n;
        while ((n = read(pipeFd[0], buf, sizeof buf)) > 0)
            output->append(buf, static_cast<size_t>(n));
        close(pipeFd[0]);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace assetgen
