/*
 * Fades from the running scene to the loading scene of a number; without a loading scene, the
 * running scene stays.
 */
#include "StandardFade.h"

#include "SKLoading.h"

stage::Ptr<stage::Scene> StandardFade::create(int sceneValue) {
    auto loading = SKLoading::scene(sceneValue);
    if (!loading) return nullptr;
    return stage::TransitionFade::create(kSeconds, loading, stage::Color3B(kRed, kGreen, kBlue));
}

void StandardFade::replaceScene(int sceneValue) {
    if (auto scene = create(sceneValue)) stage::Director::getInstance()->replaceScene(scene);
}
