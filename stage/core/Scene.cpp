/*
 * Builds stage roots sized to the window size the Director reports; createWith turns a null layer
 * into a null scene, so callers can check once, at the end.
 */
#include "stage/core/Scene.h"

#include "stage/core/Director.h"

namespace stage {

Ptr<Scene> Scene::create() {
    auto s = std::make_shared<Scene>();
    return s->init() ? s : nullptr;
}

Ptr<Scene> Scene::createWith(const Ptr<Node>& layer) {
    if (!layer) return nullptr;
    auto scene = create();
    scene->addChild(layer);
    return scene;
}

Scene::Scene() {
    ignoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace stage
