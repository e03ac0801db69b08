#pragma once

#include <jni.h>

#include "stage/host/HostBackend.h"

namespace stage::host {

// Host calls into a real JVM. The calling thread is attached if needed (and detached when it
// ends). A missing class or method, arguments that do not fit the signature, or a Java
// exception skip the call with one log line and leave no exception pending.
class JniHost : public HostBackend {
  public:
    explicit JniHost(JavaVM* vm) : vm_(vm) {}

    void callVoid(const HostCall& call) override;
    bool callBool(const HostCall& call) override;

  private:
    // False when the call was skipped or threw.
    bool invoke(const HostCall& call, char returnType, bool* result);
    JNIEnv* environment();

    JavaVM* vm_;
};

}  // namespace stage::host
