/*
 * Runs a Java program as a child process and returns its exit code and everything it printed.
 * runJava builds the argument list and environment, sends the child's output to two temporary
 * files, waits for it to end, then reads and deletes the files. linesStartingWith then picks
 * marked lines out of such output.
 */
#include "JavaProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#ifndef SEASIDE_JAVA
#error "use seaside_java_runtime() from tests/support/Java.cmake"
#endif
#ifndef SEASIDE_ASAN_RUNTIME
#define SEASIDE_ASAN_RUNTIME ""
#endif

extern char** environ;

namespace seaside::test {

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string tempFile(const char* stem) {
    std::string path =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/" + stem + "XXXXXX";
    // mkstemp replaces the six X characters in the string itself, so path then holds the real
    // name. The file must already exist when the child opens it, because that open does not create
    // one.
    int fd = ::mkstemp(path.data());
    if (fd >= 0) ::close(fd);
    return path;
}

}  // namespace

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    return lines;
}

bool javaRunsUnderSanitizer() {
    return std::strlen(SEASIDE_ASAN_RUNTIME) > 0;
}

JavaRun runJava(const JavaOptions& options) {
    std::vector<std::string> argv = {SEASIDE_JAVA};
    // Order matters to the launcher: options before the main class go to the JVM, whatever follows
    // it to the program.
    argv.insert(argv.end(), options.jvmOptions.begin(), options.jvmOptions.end());
    argv.push_back("-Djava.library.path=" + options.libraryPath);
    argv.push_back("-cp");
    argv.push_back(options.classPath);
    argv.push_back(options.mainClass);
    argv.insert(argv.end(), options.args.begin(), options.args.end());

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        // Inherited values are dropped so that each name appears at most once, with the value set
        // below.
        if (entry.rfind("LD_PRELOAD=", 0) == 0 || entry.rfind("ASAN_OPTIONS=", 0) == 0) continue;
        env.push_back(entry);
    }
    if (javaRunsUnderSanitizer()) {
        // The JVM uses SIGSEGV on purpose and keeps memory until exit.
        env.push_back(std::string("LD_PRELOAD=") + SEASIDE_ASAN_RUNTIME);
        env.push_back("ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0");
    }

    // These point into the strings of argv and env, which must not change until the spawn. Both
    // arrays end with a null pointer, as posix_spawn requires.
    std::vector<char*> argp, envp;
    for (auto& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    JavaRun run;
    // With files the child can print any amount while the parent only waits; a full pipe would
    // block both.
    std::string outPath = tempFile("java-out"), errPath = tempFile("java-err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_TRUNC,
                                     0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_TRUNC,
                                     0);
    pid_t pid = 0;
    // No PATH search takes place, and the error number is the return value, not errno.
    int spawned = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal has no exit status and gives -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else {
        run.err = std::string("cannot start ") + SEASIDE_JAVA + ": " + std::strerror(spawned);
    }
    run.out = readAll(outPath);
    // Appended, so a message about a failed start is kept.
    run.err += readAll(errPath);
    ::unlink(outPath.c_str());
    ::unlink(errPath.c_str());
    return run;
}

}  // namespace seaside::test
