// The host's native entry points, exported under its class paths. A JVM thread calls them, so
// each is queued onto the rendering thread.
#include <jni.h>

#include "HostEntryPoints.h"
#include "stage/host/Host.h"
#include "stage/stage.h"

namespace {
// Takes a plain function pointer, so it serves only entry points without arguments.
void onRenderingThread(void (*entry)()) {
    stage::Director::getInstance()->runOnMainThread(entry);
}
}  // namespace

extern "C" {

// Called by the JVM when the library is loaded. It is not queued, because the JVM needs the
// returned JNI version at once.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    return stage::host::jniOnLoad(vm);
}

// The JVM finds this function by its name, which spells out the Java package, class and method; a
// change on one side alone breaks the call.
JNIEXPORT void JNICALL
Java_com_pemberlo_nativetools_AndroidToolsForNative_nativePlayMovieEnd(JNIEnv*, jclass) {
    onRenderingThread(&nativePlayMovieEnd);
}

JNIEXPORT void JNICALL Java_com_pemberlo_nativetools_AndroidToolsForNative_nativeCloseApp(JNIEnv*,
                                                                                          jclass) {
    onRenderingThread(&nativeCloseApp);
}

JNIEXPORT void JNICALL
Java_com_pemberlo_nativetools_AndroidToolsForNative_nativeCancleCloseApp(JNIEnv*, jclass) {
    onRenderingThread(&nativeCancleCloseApp);
}

JNIEXPORT void JNICALL Java_com_pemberlo_plugin_credits_ZQCreditsActivity_nativeOpenLevel(JNIEnv*,
                                                                                          jclass,
                                                                                          jint id) {
    int level = static_cast<int>(id);
    // The id is captured by value, since this function can return before the queued call runs. The
    // queue also keeps the request handling on one thread.
    stage::Director::getInstance()->runOnMainThread([level] { nativeOpenLevel(level); });
}

JNIEXPORT void JNICALL Java_com_pemberlo_plugin_credits_ZQCreditsActivity_nativeToStarGame(JNIEnv*,
                                                                                           jclass) {
    onRenderingThread(&nativeToStarGame);
}

}  // extern "C"
