/*
 * Holds the one process-wide backend and forwards host calls to it. The call functions take their
 * own shared_ptr before calling, so the backend runs without the mutex held and stays alive even
 * if another thread replaces or resets it meanwhile.
 */
#include "stage/host/Host.h"

#include <mutex>

#include "stage/base/Log.h"
#include "stage/base/Singletons.h"
#include "stage/host/DesktopHost.h"
#include "stage/host/JniHost.h"
#include "stage/host/RecordingHost.h"

namespace stage::host {

namespace {

std::mutex gMutex;
std::shared_ptr<HostBackend> gBackend;

void registerResetOnce() {
    // A function-local static is constructed once, on the first call, even when several threads
    // arrive together.
    static const SingletonReset resetHook(&Host::reset);
}

}  // namespace

void Host::use(std::shared_ptr<HostBackend> backend) {
    registerResetOnce();
    std::lock_guard<std::mutex> lock(gMutex);
    gBackend = std::move(backend);
}

void Host::useJni(JavaVM* vm) {
    // A null VM selects no backend; later calls are then logged and skipped.
    use(vm ? std::make_shared<JniHost>(vm) : nullptr);
}
void Host::useDesktop(std::shared_ptr<DesktopHost> host) {
    use(std::move(host));
}
void Host::useRecording(std::shared_ptr<RecordingHost> host) {
    use(std::move(host));
}

void Host::reset() {
    std::lock_guard<std::mutex> lock(gMutex);
    gBackend.reset();
}

std::shared_ptr<HostBackend> Host::backend() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gBackend;
}

void callStaticVoid(HostCall call) {
    if (auto backend = Host::backend()) {
        backend->callVoid(call);
        return;
    }
    log("host: no host, %s.%s skipped", call.classPath.c_str(), call.method.c_str());
}

bool callStaticBool(HostCall call) {
    if (auto backend = Host::backend()) return backend->callBool(call);
    log("host: no host, %s.%s skipped", call.classPath.c_str(), call.method.c_str());
    return false;
}

jint jniOnLoad(JavaVM* vm) {
    Host::useJni(vm);
    // Tells the VM which JNI version the library needs; JniHost passes the same one to GetEnv.
    return JNI_VERSION_1_6;
}

}  // namespace stage::host
