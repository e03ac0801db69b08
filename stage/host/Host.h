#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "stage/host/HostBackend.h"
#include "stage/host/HostCall.h"

namespace stage::host {

class DesktopHost;
class RecordingHost;

// Chooses, once at start, where host calls go. Without a choice every call is skipped.
class Host {
  public:
    static void useJni(JavaVM* vm);
    static void useDesktop(std::shared_ptr<DesktopHost> host);
    static void useRecording(std::shared_ptr<RecordingHost> host);
    static void use(std::shared_ptr<HostBackend> backend);
    // Back to no host (also done by the singleton reset between tests).
    static void reset();
    static std::shared_ptr<HostBackend> backend();
};

void callStaticVoid(HostCall call);
bool callStaticBool(HostCall call);

// Calls a static host method by class path ("a/b/C"), name and JVM signature; arguments are
// ints, bools, floats and strings. A method the host lacks is skipped (false for bool calls).
template <class... Args>
void callStaticVoid(std::string classPath, std::string method, std::string signature,
                    Args&&... args) {
    callStaticVoid(HostCall{std::move(classPath),
                            std::move(method),
                            std::move(signature),
                            {toHostArg(std::forward<Args>(args))...}});
}

template <class... Args>
bool callStaticBool(std::string classPath, std::string method, std::string signature,
                    Args&&... args) {
    return callStaticBool(HostCall{std::move(classPath),
                                   std::move(method),
                                   std::move(signature),
                                   {toHostArg(std::forward<Args>(args))...}});
}

// For the JNI_OnLoad of a shared library holding the game: records the VM as the host.
jint jniOnLoad(JavaVM* vm);

}  // namespace stage::host
