/*
 * Measures frames and notices scene changes, then passes both to the page's statistics object if
 * there is one. The script keeps the latest 3600 values of each frame time list.
 */
#include "PageStats.h"

#include <cxxabi.h>
#include <emscripten.h>

#include <cstdlib>
#include <typeinfo>

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/core/Scene.h"

// clang-format off
EM_JS(void, seaside_stats_frame, (double workMs, int first, int home, const char* scene), {
    var s = window.seasideStats;
    if (!s) return;
    var now = performance.now();
    var keep = function(list, value) { list.push(value); if (list.length > 3600) list.shift(); };
    if (s.lastFrameStart !== undefined) keep(s.frameIntervalMs, now - workMs - s.lastFrameStart);
    s.lastFrameStart = now - workMs;
    keep(s.frameWorkMs, workMs);
    s.frames += 1;
    if (first) s.firstFrameMs = now;
    if (home) s.homeFrameMs = now;
    if (scene) s.scene = UTF8ToString(scene);
});
// clang-format on

namespace web {

namespace {

// Compared with the demangled class name, so renaming that class would leave the home screen's
// time unset.
constexpr const char* kHomeLayer = "ZQMainLayer";

// The class of the scene's first child (the game's layer for it), or "" while none is there.
std::string layerName(const stage::Scene* scene) {
    if (!scene || scene->isTransition() || scene->getChildren().empty()) return "";
    const stage::Node& layer = *scene->getChildren().front();
    // typeid on a reference gives the object's real class, not stage::Node.
    const char* mangled = typeid(layer).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // __cxa_demangle() allocates its result with malloc(); the name has been copied by now, and
    // freeing null is harmless.
    std::free(plain);
    return name;
}

}  // namespace

void PageStats::frameDone(double workMs) {
    const bool first = !firstFrame_;
    firstFrame_ = true;
    const std::string name = layerName(stage::Director::getInstance()->getRunningScene());
    const bool changed = !name.empty() && name != sceneName_;
    if (first) stage::log("web: first frame");
    if (changed) {
        sceneName_ = name;
        stage::log("web: scene %s", name.c_str());
    }
    const bool home = !homeFrame_ && name == kHomeLayer;
    if (home) homeFrame_ = true;
    // A null scene leaves the page's name as it was. The script derives the frame's start from
    // workMs: called at 100 ms after 4 ms of work, it started at 96, and after a previous start at
    // 80 the interval is 16.
    seaside_stats_frame(workMs, first, home, changed ? sceneName_.c_str() : nullptr);
}

}  // namespace web
