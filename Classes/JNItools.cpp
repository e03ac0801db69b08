/*
 * Wraps static calls into the host's main activity, fixing the JNI signature for each shape of
 * call; the named requests go through the plain void one.
 */
#include "JNItools.h"

#include "stage/host/Host.h"

void JNItools::callJavaStaticVoidMathod(const char* name) {
    stage::host::callStaticVoid(kHostMainActivityClass, name, "()V");
}

void JNItools::callJavaStaticStringMathod(const char* name, const char* text) {
    // The signature promises exactly one String argument, which is `text`.
    stage::host::callStaticVoid(kHostMainActivityClass, name, "(Ljava/lang/String;)V", text);
}

bool JNItools::callJavaStaticGetbool(const char* name) {
    return stage::host::callStaticBool(kHostMainActivityClass, name, "()Z");
}

void JNItools::callJavaPaseKeyBack() {
    callJavaStaticVoidMathod("sendMSG_ColoseAPPDialog");
}

void JNItools::callJavaToMore() {
    callJavaStaticVoidMathod("sendMSG_toMore");
}
