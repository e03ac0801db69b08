#pragma once
// Running a command line as a newcomer would in a terminal, for the tests of the program and the
// ./seaside script.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "../stage_io/TempDir.h"

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `command` (already quoted) through the shell with no input; stdout and stderr kept apart
// in files of `dir`.
inline Outcome run(const TempDir& dir, const std::string& command) {
    const std::string out = dir.file("out.txt");
    const std::string err = dir.file("err.txt");
    const int raw = std::system((command + " </dev/null >" + out + " 2>" + err).c_str());
    Outcome r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}
