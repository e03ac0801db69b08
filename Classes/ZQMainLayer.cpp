/*
 * Builds the home screen from the button table and sends each press through one selector that
 * branches on the item's tag. Presses lead to the host app through Java calls or to another scene
 * through a fade. Music starts on entering and stops on leaving. Entering also marks the user
 * singleton as launched and then lets it open a requested game.
 */
#include "ZQMainLayer.h"

#include "HomePromotionIcon.h"
#include "JNItools.h"
#include "StandardFade.h"
#include "ZQMainLayerData.h"
#include "ZQUmeng.h"
#include "ZQUserSingleton.h"
#include "stage/audio/AudioEngine.h"
#include "stage/render/TextureCache.h"
#include "stage/sprite/MenuItemSprite.h"
#include "stage/sprite/ParticleSystemQuad.h"
#include "stage/sprite/Sprite.h"

using namespace homescreen;

stage::Ptr<stage::Scene> ZQMainLayer::scene(bool /*fromLoading*/) {
    return stage::Scene::createWith(create());
}

stage::Ptr<ZQMainLayer> ZQMainLayer::create() {
    return stage::createNode<ZQMainLayer>();
}

bool ZQMainLayer::init() {
    if (!Layer::init()) return false;
    releaseTexturesWhenGone();
    ZQUserSingleton::getInstance();
    ZQUmeng::beginLogPageView("ZQMainLayer");

    if (auto backdrop = stage::Sprite::create(kBackdrop)) {
        backdrop->setPosition(stage::Vec2(640, 384));
        addChild(backdrop, 1);
    }
    if (auto title = stage::Sprite::create(kTitle)) {
        title->setPosition(stage::Vec2(640, 575));
        title->setScale(0.9f);
        addChild(title, 2);
        // A plain pointer that owns nothing; the layer's child list keeps the sprite alive.
        title_ = title.get();
    }

    if (promotionIconDue(static_cast<long long>(stage::wallTime()))) addPromotionIcon();

    for (const ButtonRow& row : kButtons) {
        auto item = ZQUserSingleton::createZQMenuItemImage(
            row.picture, row.picture, stage::Vec2(0.5f, 0.5f), row.pressedScale, row.pressedScale,
            this, &ZQMainLayer::menuItemSelected, kButtonZ, -1);
        if (!item) continue;
        // Only the parents button takes its itemScale from the table, 0.6; changing that column
        // for another row has no effect.
        if (row.tag == kTagParents) item->setScale(row.itemScale);
        item->setPosition(stage::Vec2(row.x, row.y));
        item->setTag(row.tag);
        if (row.tag == kTagBigButton) {
            // Grows to 1.1 in 0.8 s and shrinks back in another 0.8 s, so one pulse lasts 1.6 s.
            auto pulse = stage::Sequence::create(stage::ScaleTo::create(kPulseSeconds, 1.1f),
                                                 stage::ScaleTo::create(kPulseSeconds, 1.0f));
            item->runAction(stage::RepeatForever::create(pulse));
        }
    }
    return true;
}

void ZQMainLayer::addPromotionIcon() {
    if (auto icon = createHomePromotionIcon()) addChild(icon, kPromotionZ, kTagMoreIcon);
}

void ZQMainLayer::onEnter() {
    setKeypadEnabled(true);
    stage::AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
    Layer::onEnter();
    ZQUserSingleton* user = ZQUserSingleton::getInstance();
    // Set before openTheLevelGame, so that the launched flag is already true while a requested
    // game is being opened.
    user->setIsLaunched(true);
    user->openTheLevelGame();
}

void ZQMainLayer::onExit() {
    stage::AudioEngine::getInstance()->stopBackgroundMusic();
    Layer::onExit();
}

void ZQMainLayer::keyBackClicked() {
    JNItools::callJavaPaseKeyBack();
}

// An item gets here with the tag set in init, so a new button needs a table row, a tag and a case;
// an unknown tag does nothing.
void ZQMainLayer::menuItemSelected(stage::Node* item) {
    switch (item->getTag()) {
        case kTagParents:
            ZQUserSingleton::jni_openUsercenter();
            break;
        case kTagShell:
            JNItools::callJavaStaticVoidMathod("sendMSG_PlayGameVedio");
            break;
        case kTagStarfish:
            StandardFade::replaceScene(scenes::kQuiz);
            break;
        case kTagBigButton: {
            addClickSparkle();
            stage::AudioEngine::getInstance()->playEffect(kClick);
            // The 0.3 s wait lets the sparkle and the click sound start before the scene is
            // replaced.
            runAction(stage::waitThen(kBigButtonDelay, [this] { intoBigView(); }));
            break;
        }
        default:
            break;
    }
}

void ZQMainLayer::addClickSparkle() {
    if (auto particle = stage::ParticleSystemQuad::create(kClickParticle)) {
        particle->setPosition(stage::Vec2(640, 308));
        particle->setAutoRemoveOnFinish(true);
        addChild(particle, kParticleZ);
    }
}

void ZQMainLayer::intoBigView() {
    ZQUmeng::event("main_ClickMainBtn");
    // Silences the music as the fade begins instead of leaving it to onExit, which stops it again.
    stage::AudioEngine::getInstance()->stopBackgroundMusic();
    StandardFade::replaceScene(scenes::kLevelMap);
}
