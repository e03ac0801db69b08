// The lion's talk in the dress-up game: his lines, the greeting and the thought bubble; the
// shaking camera button and the photo of the dressed lion.
#include "Game/dressup/changeClothesLayer.h"
#include "JNItools.h"
#include "PersonalApi.h"

using namespace dressup;
using namespace stage;

namespace {

// Picks the sound for a line: one of three at random for kLikesIt, one of two for kSwim, a fixed
// one for the other cases. A line without a case gives nullptr, and lionSay then plays no sound
// but still shows him talking.
const char* lineClip(int line) {
    switch (line) {
        case kLikesIt:
            return kLikeClips[stage::arc4random() % 3];
        case kDislikesIt:
            return kDislikeClip;
        case kLikesBeach:
            return kBeachClip;
        case kRaining:
            return kRainingClip;
        case kHot:
            return kHotClip;
        case kSwim:
            return kSwimmingClips[stage::arc4random() & 1];
        default:
            return nullptr;
    }
}

}  // namespace

// ---- talking ----

void changeClothesLayer::endTalkLater() {
    // The order inside the callback matters: lionNormalStyle returns at once while lionSayNum is
    // kTalking, so the number has to be reset first or he would go on moving his mouth.
    runAction(waitThen(kTalkSeconds, [this] {
        resetLionSayNum();
        lionNormalStyle();
    }));
}

void changeClothesLayer::lionSay(int line) {
    if (const char* clip = lineClip(line)) AudioEngine::getInstance()->playEffect(clip);
    setMood(kTalking);
    endTalkLater();
}

void changeClothesLayer::lionSayHello() {
    // A greeting never cuts into talk that is already running; lionSay has no such check and
    // starts its line at once.
    if (lionSayNum == kTalking) return;
    setMood(kTalking);
    AudioEngine::getInstance()->playEffect(kGreetingClips[stage::arc4random() & 1]);
    endTalkLater();
}

// ---- the thought bubble ----

void changeClothesLayer::addPaopao() {
    // The pieces are found again by tag, so an earlier bubble is cleared first; otherwise two
    // nodes would share each tag.
    removePaopao();
    AudioEngine::getInstance()->playEffect(kBubbleSound);
    if (auto bubble = Sprite::createWithSpriteFrameName(kBubbleFrame)) {
        bubble->setPosition(Vec2(kBubbleX, kBubbleY));
        addChild(bubble, 2, kTagBubble);
    }
    if (stage::arc4random() % 3 == 0) cameraRun();
    for (const BoardPicture& board : kBoards) {
        // A boardType that matches no entry of kBoards leaves the bubble empty, but it still
        // closes after kBubbleSeconds.
        if (board.board != boardType) continue;
        auto add = [this, &board](const Look& look, int z, int tag) {
            auto picture =
                Sprite::createWithSpriteFrameName(PersonalApi::frameName(look.prefix, look.first));
            if (!picture) return;
            picture->setPosition(Vec2(board.x, board.y));
            addChild(picture, z, tag);
            init_Action_Rest(look.prefix, look.count, picture.get(), true, 0, kLookFrameDelay);
        };
        // The bubble lies at z 2, its picture at 5 and the extra drops of kRain at 6, so each
        // layer covers the one before.
        add(board.look, 5, kTagBubblePicture);
        if (board.board == kRain) add(kRainDrops, 6, kTagBubbleRain);
    }
    bubbleTimer = runAction(waitThen(kBubbleSeconds, [this] { removePaopao(); }));
}

void changeClothesLayer::removePaopao() {
    for (int tag : {kTagBubble, kTagBubblePicture, kTagBubbleRain})
        if (Node* piece = getChildByTag(tag)) piece->removeFromParentAndCleanup(true);
}

void changeClothesLayer::cameraRun() {
    // Stopping the earlier shake keeps two rotations from running on the camera at once when
    // bubbles follow each other quickly.
    cameraShake.stop();
    Node* camera = child(kTagCamera);
    if (!camera) return;
    // One swing takes 4 x 0.1 = 0.4 seconds and ends upright; after the one second delay four
    // swings run, so the shake is over after about 2.6 seconds.
    auto shake = Sequence::create(RotateTo::create(0.1f, 21), RotateTo::create(0.1f, 0),
                                  RotateTo::create(0.1f, -21), RotateTo::create(0.1f, 0));
    cameraShake =
        camera->runAction(Sequence::create(DelayTime::create(1.0f), Repeat::create(shake, 4)));
}

void changeClothesLayer::removeLizi() {
    for (int tag : {kTagEffect, kTagEffectTwo})
        if (Node* effect = getChildByTag(tag)) effect->removeFromParentAndCleanup(true);
}

// ---- the photo ----

std::string changeClothesLayer::photoPath() {
    // showPhoto reads from here what writePhoto saved under the bare name kPhotoFile, so both have
    // to keep using that constant.
    return FileUtils::getInstance()->getWritablePath() + kPhotoFile;
}

void changeClothesLayer::takePhoto() {
    canTouch = false;
    photoShown = true;
    AudioEngine::getInstance()->playEffect(kCameraClick);
    // A stopped shake can leave the camera tilted by up to 21 degrees, hence the turn back to 0
    // below.
    cameraShake.stop();
    if (Node* camera = child(kTagCamera)) {
        camera->runAction(RotateTo::create(0.1f, 0));
        camera->runAction(Sequence::create(ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.2f, 1)));
    }
    if (Node* flash = child(kTagFlash))
        flash->runAction(Sequence::create(DelayTime::create(0.3f), FadeTo::create(0.05f, 255)));
    // Delay, rise, hold and fall of 0.1 seconds each add up to the 0.4 seconds the snapshot waits,
    // so this flash is timed to be gone from the picture.
    if (Node* flash = child(kTagFlashScreen))
        flash->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.1f, 150),
                                          DelayTime::create(0.1f), FadeTo::create(0.1f, 0)));
    runAction(waitThen(0.4f, [this] { snapshotScreen(this); }));
    hideCard(0.1f);
}

bool changeClothesLayer::writePhoto(Node* node) {
    auto target = RenderTexture::create(kShotWidth, kShotHeight);
    // Leaving here is harmless to the scene because the node has not been moved yet.
    if (!target || !target->begin()) return false;
    // Drawn with the layer moved so that the lion's part of the screen lies at the origin; the
    // move and the drawing happen in this one call, so no frame shows the layer out of place.
    const Vec2 was = node->getPosition();
    node->setPosition(Vec2(kShotX, kShotY));
    target->visit(*node);
    target->end();
    node->setPosition(was);
    return target->saveToFile(kPhotoFile);
}

void changeClothesLayer::snapshotScreen(Node* node) {
    if (!node) return;
    const bool written = writePhoto(node);
    if (written) {
        JNItools::callJavaStaticStringMathod("sendMSG_UpdateMediaImages", photoPath().c_str());
    } else {
        // The host is told only of a photo that is really there; the game goes on without one.
        log("changeClothesLayer: the photo %s could not be written", photoPath().c_str());
    }
    node->setPosition(Vec2(0, 0));
    if (Node* flash = child(kTagFlash))
        flash->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.1f, 0)));
    // The last photo is still a child, parked below the screen by dismissPhoto, and has to go
    // before a new one takes its tag.
    if (Node* old = getChildByTag(kTagPhoto)) old->removeFromParentAndCleanup(true);
    if (written) showPhoto();
    // The dimmer and the glitter appear even when no photo was written; photoShown is already
    // true, and dismissPhoto clears the dimmer with or without a photo.
    if (Node* dimmer = child(kTagDimmer)) dimmer->runAction(FadeTo::create(0.01f, 160));
    if (Node* glitter = getChildByTag(kTagEffectTwo)) glitter->removeFromParentAndCleanup(true);
    if (auto glitter = ParticleSystemQuad::create(kPhotoGlitter)) {
        glitter->setPosition(Vec2(640, 500));
        glitter->setScale(1.25f);
        addChild(glitter, kTagPhoto, kTagEffectTwo);
    }
    runAction(waitThen(0.2f, [this] { resetCanTouchView(); }));
}

// Loads the saved file instead of reusing the render target; a file that cannot be read as an
// image just leaves the scene without the picture. The photo starts at (715, 322) and moves to
// (640, 360) while growing to 1.1.
void changeClothesLayer::showPhoto() {
    const Image image = Image::loadFile(photoPath());
    if (image.empty()) return;
    auto photo = Sprite::createWithTexture(Texture2D::createWithImage(image, kPhotoFile));
    if (!photo) return;
    photo->setPosition(Vec2(715, 322));
    addChild(photo, kTagPhoto, kTagPhoto);
    photo->runAction(
        Spawn::create(MoveTo::create(0.1f, Vec2(640, 360)), ScaleTo::create(0.1f, 1.1f)));
}

void changeClothesLayer::dismissPhoto() {
    canTouch = false;
    photoShown = false;
    AudioEngine::getInstance()->playEffect(kPhotoFly);
    // The photo waits 0.5 seconds, hops up for 0.1 and drops for 0.4, which makes the one second
    // after which touches return. It is only moved out of view; the next snapshotScreen removes
    // the node.
    if (Node* photo = getChildByTag(kTagPhoto)) {
        photo->runAction(Sequence::create(DelayTime::create(0.5f),
                                          MoveTo::create(0.1f, Vec2(640, 600)),
                                          MoveTo::create(0.4f, Vec2(640, -1000))));
        if (Node* glitter = getChildByTag(kTagEffectTwo)) glitter->removeFromParentAndCleanup(true);
    }
    // 0.6 plus 0.4 seconds, so the darkening ends together with the photo's fall.
    if (Node* dimmer = child(kTagDimmer))
        dimmer->runAction(Sequence::create(DelayTime::create(0.6f), FadeTo::create(0.4f, 0)));
    runAction(waitThen(1.0f, [this] { resetCanTouchView(); }));
}
