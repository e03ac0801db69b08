#pragma once

#include <string>

#include "SKLoading.h"
#include "harness/Scenario.h"
#include "stage/stage.h"

namespace shelltest {

// A stand-in game scene: one layer tagged `tag`, so a test can see which scene is on stage.
inline stage::Ptr<stage::Scene> standInScene(int tag) {
    auto scene = stage::Scene::create();
    auto layer = stage::Layer::create();
    scene->addChild(layer, 0, tag);
    return scene;
}

// Registers a stand-in for a scene number (cleared by the scenario's singleton reset).
inline void standIn(int sceneValue, int tag) {
    SKLoading::overrideScene(sceneValue, [tag] { return standInScene(tag); });
}

// The first layer of class T on stage (below transitions too: the running scene only).
template <class T>
T* layerOnStage(const harness::Scenario& s) {
    stage::Scene* scene = s.runningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
    return nullptr;
}

inline bool isTransition(const harness::Scenario& s) {
    return s.runningScene() && s.runningScene()->isTransition();
}

inline int count(const std::vector<std::string>& list, const std::string& item) {
    int n = 0;
    for (const std::string& x : list) n += x == item;
    return n;
}

}  // namespace shelltest
