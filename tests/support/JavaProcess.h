#pragma once

#include <string>
#include <vector>

namespace seaside::test {

// Runs a JVM as a child process, for tests of native libraries that a Java host loads.
// Compile the Java side with seaside_java_classes() and give the test the JVM and sanitizer
// paths with seaside_java_runtime() (both in tests/support/Java.cmake). In a sanitizer build the
// child gets the compiler's libasan preloaded and ASan options that tolerate the JVM's own
// signal use.
struct JavaRun {
    int exitCode = -1;  // -1 when the JVM could not be started or was killed
    std::string out;
    std::string err;
};

struct JavaOptions {
    std::string classPath;
    std::string libraryPath;  // -Djava.library.path
    std::string mainClass;    // e.g. "org.seaside.test.Runner"
    std::vector<std::string> args;
    std::vector<std::string> jvmOptions = {"-Xcheck:jni", "-Xshare:off"};
};

JavaRun runJava(const JavaOptions& options);
// The lines of `text` that start with `prefix`, without it.
std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix);
// True in a sanitizer build, where the JVM runs with libasan preloaded.
bool javaRunsUnderSanitizer();

}  // namespace seaside::test
