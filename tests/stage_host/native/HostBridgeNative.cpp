// The native side of the JVM bridge test: Runner.runCalls() makes host calls through
// stage::host and reports what it saw, one "key=value" line each.
#include <jni.h>

#include <sstream>
#include <thread>

#include "stage/host/Host.h"

namespace {

constexpr const char* kHost = "org/seaside/test/Host";
constexpr const char* kBare = "org/seaside/test/Bare";

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    return stage::host::jniOnLoad(vm);
}

extern "C" JNIEXPORT jstring JNICALL Java_org_seaside_test_Runner_runCalls(JNIEnv* env, jclass) {
    using stage::host::callStaticBool;
    using stage::host::callStaticVoid;
    std::ostringstream report;
    auto pending = [&](const char* step) {
        report << "pending." << step << "=" << (env->ExceptionCheck() ? 1 : 0) << "\n";
    };

    callStaticVoid(kHost, "ping", "()V");
    callStaticVoid(kHost, "say", "(Ljava/lang/String;)V", "h\xC3\xA9llo \xF0\x9F\x98\x80");
    callStaticVoid(kHost, "say", "(Ljava/lang/String;)V", std::string("bad \xFF byte"));
    callStaticVoid(kHost, "mixed", "(Ljava/lang/String;IZF)V", "a b", -7, true, 2.5f);
    report << "isOk=" << callStaticBool(kHost, "isOk", "()Z") << "\n";
    report << "isNot=" << callStaticBool(kHost, "isNot", "()Z") << "\n";
    report << "boom=" << callStaticBool(kHost, "boom", "()Z") << "\n";
    pending("boom");
    callStaticVoid(kHost, "voidBoom", "()V");
    pending("voidBoom");

    // Skipped: a class that is not there, a class that lacks the method, a signature the class
    // lacks, arguments that do not fit the signature.
    callStaticVoid("org/seaside/test/Nowhere", "ping", "()V");
    pending("noClass");
    report << "bare.isOk=" << callStaticBool(kBare, "isOk", "()Z") << "\n";
    pending("bare");
    callStaticVoid(kBare, "ping", "()V");
    callStaticVoid(kHost, "say", "(I)V", 3);
    pending("wrongSignature");
    callStaticVoid(kHost, "say", "(Ljava/lang/String;)V", 3);
    report << "voidAsBool=" << callStaticBool(kHost, "ping", "()V") << "\n";

    // Local strings are released after each call; -Xcheck:jni warns if they pile up.
    for (int i = 0; i < 200; ++i) callStaticVoid(kHost, "tick", "(Ljava/lang/String;)V", "t");

    // A thread the VM does not know is attached for the call and detached when it ends.
    std::thread([] { callStaticVoid(kHost, "ping", "()V"); }).join();
    pending("end");
    return env->NewStringUTF(report.str().c_str());
}
