/*
 * Parks the first scene in one heap object while the host plays its video; create() comes before
 * PlayVideo() so a holder exists when moviePlayEnd() hands the scene to the director and destroys
 * the holder.
 */
#include "ANDROIDPlayMovie.h"

#include "JNItools.h"

namespace {
ANDROIDPlayMovie* gPlayer = nullptr;
}

ANDROIDPlayMovie* ANDROIDPlayMovie::create(stage::Ptr<stage::Scene> scene) {
    static const stage::SingletonReset resetHook(&ANDROIDPlayMovie::reset);
    // At most one holder: a second start-up replaces the first.
    reset();
    gPlayer = new ANDROIDPlayMovie();
    gPlayer->init(std::move(scene));
    return gPlayer;
}

bool ANDROIDPlayMovie::init(stage::Ptr<stage::Scene> scene) {
    scene_ = std::move(scene);
    return true;
}

void ANDROIDPlayMovie::PlayVideo() {
    JNItools::callJavaStaticVoidMathod("sendMSG_PlayVedio");
}

ANDROIDPlayMovie* ANDROIDPlayMovie::sharePlayer() {
    return gPlayer;
}

void ANDROIDPlayMovie::moviePlayEnd() {
    // Moved to a local because scene_ dies with this object, yet the director needs the scene
    // afterwards.
    stage::Ptr<stage::Scene> scene = std::move(scene_);
    if (gPlayer == this) gPlayer = nullptr;
    delete this;
    if (scene) stage::Director::getInstance()->runWithScene(scene);
}

void ANDROIDPlayMovie::reset() {
    delete gPlayer;
    gPlayer = nullptr;
}
