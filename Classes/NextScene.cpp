#include "NextScene.h"

#include "ScenePreload.h"

NextScene::NextScene(int sceneValue, Builder build)
    : build_(std::move(build)), preload_(ScenePreload::start(sceneValue)) {}

NextScene::~NextScene() {
    if (preload_) preload_->releaseUnused();
}

void NextScene::replace() {
    auto next = built_ ? std::move(built_) : build_();
    built_ = nullptr;
    // The new scene holds what it took; the rest of the preload goes once it has entered.
    ScenePreload::releaseAfterEntry(std::move(preload_));
    if (next) stage::Director::getInstance()->replaceScene(next);
}
