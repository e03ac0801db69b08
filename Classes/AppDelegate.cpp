#include "AppDelegate.h"

#include "ANDROIDPlayMovie.h"
#include "SKLoading.h"
#include "ScenePreload.h"
#include "ZQMainLayer.h"
#include "stage/audio/AudioEngine.h"
#include "stage/stage.h"

bool AppDelegate::applicationDidFinishLaunching() {
    // The platform runner has already given the director its drawing surface.
    stage::Director* director = stage::Director::getInstance();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    director->setDesignResolutionSize(1280, 768, stage::ResolutionPolicy::ExactFit);

    // Built now, put on stage when the host reports the end of the intro video.
    stage::Ptr<stage::Scene> home = ZQMainLayer::scene(false);
    // Its pictures, and the loading backdrop of every later switch, get ready while the video
    // plays, not in a first frame.
    SKLoading::keepBackdrop();
    ScenePreload::start(stage::TextureCache::getInstance()->awaitingUpload());
    ANDROIDPlayMovie::create(home);
    ANDROIDPlayMovie::PlayVideo();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    stage::Director::getInstance()->pause();
    stage::AudioEngine* audio = stage::AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->stopAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    stage::Director::getInstance()->resume();
    stage::AudioEngine::getInstance()->resumeBackgroundMusic();
}
