#pragma once

#include <string>
#include <vector>

#include "SKLoading.h"
#include "harness/Scenario.h"
#include "stage/render/Image.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/Texture2D.h"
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

// One white texture of square cells side by side, the cell i added to the frame cache as the
// frame names[i]; frames a test can make sprites of without a sheet file.
inline stage::Ptr<stage::Texture2D> addCellFrames(const std::vector<std::string>& names, int cell,
                                                  const std::string& key) {
    stage::Image image;
    image.width = cell * static_cast<int>(names.size());
    image.height = cell;
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(cell) * 4, 255);
    auto texture = stage::Texture2D::createWithImage(image, key);
    if (!texture) return nullptr;
    for (size_t i = 0; i < names.size(); ++i)
        stage::SpriteFrameCache::getInstance()->addSpriteFrame(
            stage::SpriteFrame::create(
                texture, stage::Rect(static_cast<float>(i) * static_cast<float>(cell), 0,
                                     static_cast<float>(cell), static_cast<float>(cell))),
            names[i]);
    return texture;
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
