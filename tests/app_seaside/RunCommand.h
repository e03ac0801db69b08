#pragma once
// Running a command line as a newcomer would in a terminal, for the tests of the program and the
// ./seaside script.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "../stage_io/TempDir.h"

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `command` (already quoted) through the shell with no input; stdout and stderr kept apart
// in files of `dir`.
inline Outcome run(const TempDir& dir, const std::string& command) {
    const int raw = std::system(
        (command + " </dev/null >" + dir.file("out.txt") + " 2>" + dir.file("err.txt")).c_str());
    Outcome r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = dir.read("out.txt");
    r.err = dir.read("err.txt");
    return r;
}
