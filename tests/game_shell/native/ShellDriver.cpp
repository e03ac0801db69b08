// Test-only natives of org.seaside.shelltest.Driver: they stand in for the platform's renderer
// entry points, which create the application and run frames on the rendering thread.
#include <jni.h>

#include <memory>
#include <sstream>
#include <string>

#include "ANDROIDPlayMovie.h"
#include "AppDelegate.h"
#include "JNItools.h"
#include "ZQMainLayer.h"
#include "stage/io/FileUtils.h"
#include "stage/stage.h"

namespace {

// Lets Java start the application, step its frames, read its state as text and tear it down. The
// application lives here between launch and shutdown, so calls come in that order, with frames and
// report in between. A second launch would replace the held instance.
std::unique_ptr<AppDelegate> gApp;

// Copies the characters before releasing them, so the result outlives the JNI buffer. A failed
// GetStringUTFChars gives an empty string and has nothing to release.
std::string text(JNIEnv* env, jstring s) {
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(s, chars);
    return out;
}

std::string runningSceneName() {
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (!scene) return "none";
    // Looks at direct children alone; a ZQMainLayer nested deeper gives "other".
    for (const auto& child : scene->getChildren())
        if (dynamic_cast<ZQMainLayer*>(child.get())) return "ZQMainLayer";
    return "other";
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_seaside_shelltest_Driver_launch(JNIEnv* env, jclass, jstring assets,
                                                                jstring writable) {
    // Both paths are set before the application starts, so its launch code already finds them in
    // place.
    stage::FileUtils::getInstance()->setAssetRoot(text(env, assets));
    stage::FileUtils::getInstance()->setWritablePath(text(env, writable));
    gApp = std::make_unique<AppDelegate>();
    gApp->applicationDidFinishLaunching();
}

JNIEXPORT void JNICALL Java_org_seaside_shelltest_Driver_frames(JNIEnv*, jclass, jint n) {
    // Each pass advances a fixed 1/60 s whatever the real time, so n = 60 is one simulated second;
    // zero or less runs nothing.
    for (int i = 0; i < n; ++i) stage::Director::getInstance()->mainLoop(1.0f / 60);
}

JNIEXPORT jstring JNICALL Java_org_seaside_shelltest_Driver_report(JNIEnv* env, jclass) {
    std::ostringstream out;
    out << "scene=" << runningSceneName() << "\n";
    out << "videoPending=" << (ANDROIDPlayMovie::sharePlayer() != nullptr) << "\n";
    out << "isNetWorkOk=" << JNItools::callJavaStaticGetbool("isNetWorkOk") << "\n";
    out << "pendingException=" << (env->ExceptionCheck() ? 1 : 0);
    return env->NewStringUTF(out.str().c_str());
}

JNIEXPORT void JNICALL Java_org_seaside_shelltest_Driver_shutdown(JNIEnv*, jclass) {
    // The application goes first, while the Director and the other singletons still exist.
    gApp.reset();
    stage::Director::reset();
    stage::resetAllSingletons();
}

}  // extern "C"
