/*
 * Builds a boy or girl spider from sprites and drives it with timed actions that call one another.
 * A shot leads through PlayEat and growUp to PlayStandBy, where enough meals make it ask the game
 * for a change of spider. Rain takes another path, from PlayRain to PlayRain2 and later from
 * turnToStandBy to turnToStandBy2. The steps of both paths are actions on the spider itself, so
 * stopAllActions also drops those that have not run yet.
 */
#include "Game/spider/SKSpiderSpr.h"

#include <cmath>

#include "Game/spider/SKInsect.h"
#include "Game/spider/SKSpiderData.h"
#include "Game/spider/SKSpiderGame.h"
#include "PersonalApi.h"

using namespace spider;
using stage::Vec2;

namespace {

const SpiderLook& lookOf(bool isBoy) {
    return isBoy ? kBoy : kGirl;
}

}  // namespace

stage::Ptr<SKSpiderSpr> SKSpiderSpr::creatSpider(bool isBoy) {
    using namespace stage;
    const SpiderLook& look = lookOf(isBoy);
    auto spider = createNode<SKSpiderSpr>();
    if (!spider) return nullptr;
    spider->isBoy = isBoy;
    spider->meals = 0;
    // Set before the size is read below, because both threads hang from the centre worked out from
    // that size.
    if (auto first = SpriteFrameCache::getInstance()->spriteFrameByName(
            PersonalApi::frameName(look.framePrefix, 1)))
        spider->setDisplayFrame(first);
    const Size& size = spider->getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);

    if (auto bubble = Sprite::createWithSpriteFrameName(look.bubble)) {
        bubble->setPosition(Vec2(look.bubbleX, look.bubbleY));
        bubble->setOpacity(0);
        spider->addChild(bubble, 1, kTagBubble);
        const Size& b = bubble->getContentSize();
        const std::pair<const char*, int> lines[] = {{kHungryLine, kTagHungryLine},
                                                     {kGoodbyeLine, kTagGoodbyeLine}};
        for (const auto& [frame, tag] : lines) {
            if (auto line = Sprite::createWithSpriteFrameName(frame)) {
                line->setPosition(Vec2(b.width / 2, b.height / 2));
                line->setOpacity(0);
                bubble->addChild(line, 0, tag);
            }
        }
    }
    if (auto thread = Sprite::createWithSpriteFrameName(kLine)) {
        thread->setAnchorPoint(Vec2(0.5f, 0));
        thread->setPosition(centre);
        spider->addChild(thread, -1);
    }
    if (auto shot = Sprite::createWithSpriteFrameName(kLine)) {
        // Anchored at its top end and scaled to no length, so shoot() can turn it about the
        // spider's centre and stretch it outwards.
        shot->setAnchorPoint(Vec2(0.5f, 1));
        shot->setPosition(centre);
        shot->setScaleY(0);
        spider->addChild(shot, -2, kTagShootThread);
    }
    for (const Anim& a : kSpiderAnims) {
        spider->actions[a.name] = PersonalApi::getActionByArray(a.count, look.framePrefix, a.first,
                                                                false, false, a.delay, a.pause, 0);
    }
    return spider;
}

// Runs a clone, so the stored action stays a template for later calls. An unknown name does
// nothing, and animations already running are not stopped here.
void SKSpiderSpr::play(const std::string& name) {
    auto found = actions.find(name);
    if (found != actions.end() && found->second) runAction(found->second->clone());
}

// Measures from straight down, using the horizontal distance without its sign; isBoy alone picks
// the side. A target 100 across and 100 below gives about -45 for the boy and 45 for the girl; 100
// across and 100 above gives about -135 and 135.
float SKSpiderSpr::aimAngle(const Vec2& target) const {
    const float dx = std::fabs(target.x - getPositionX());
    const float dy = target.y - getPositionY();
    constexpr float kDegrees = 180 / 3.14f;
    float angle;
    if (dy < 0)
        angle = -std::atan2(dx, -dy) * kDegrees;
    else if (dy > 0)
        angle = -std::atan2(dy, dx) * kDegrees - 90;  // atan2 keeps dx = 0 defined
    else
        angle = -90;
    return isBoy ? angle : -angle;
}

void SKSpiderSpr::shoot(SKInsect* insect) {
    using namespace stage;
    if (!insect) return;
    const Vec2 target = insect->getPosition();
    if (Node* thread = getChildByTag(kTagShootThread)) {
        thread->setRotation(aimAngle(target));
        // The length is a scale factor: a target two thread lengths away gives 2.
        const float length = getPosition().distance(target) / kThreadLength;
        thread->stopAllActions();
        thread->runAction(
            Sequence::create(ScaleTo::create(0.3f, 1, length), ScaleTo::create(0.3f, 1, 0)));
    }
    // The insect waits while the thread stretches for 0.3 s, then travels during the 0.3 s it
    // shrinks. PlayEat follows at 0.6 s, when the insect has arrived.
    insect->runAction(Sequence::create(DelayTime::create(0.3f), MoveTo::create(0.3f, getPosition()),
                                       CallFuncN::create([](Node* node) {
                                           if (SKSpiderGame* game = SKSpiderGame::shareGame())
                                               game->recycleInsect(static_cast<SKInsect*>(node));
                                       })));
    runAction(waitThen(0.6f, [this] { PlayEat(); }));
}

// The three voices start at 0, 0.3 and 0.6 s, before PlayStandBy stops all actions at 1 s.
void SKSpiderSpr::PlayEat() {
    using namespace stage;
    ++meals;
    stopAllActions();
    play("eat");
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { growUp(); }),
                               CallFunc::create([this] { PlayStandBy(); })));
    auto voice = [this] { return CallFunc::create([this] { voiceOfEat(); }); };
    runAction(Sequence::create(voice(), DelayTime::create(0.3f), voice(), DelayTime::create(0.3f),
                               voice()));
}

void SKSpiderSpr::growUp() {
    // The last step may pass full size: 0.97 becomes 1.01, and growth ends there.
    if (getScale() < 0.99f) setScale(getScale() + 0.04f);
}

void SKSpiderSpr::PlayStandBy() {
    stopAllActions();
    play("standBy");
    // The tenth meal is the first to pass this test.
    if (meals > 9) {
        if (SKSpiderGame* game = SKSpiderGame::shareGame()) game->changeSpider();
    }
}

void SKSpiderSpr::PlayRain() {
    using namespace stage;
    stopAllActions();
    runAction(Sequence::create(MoveBy::create(0.5f, Vec2(0, 500)),
                               CallFunc::create([this] { PlayRain2(); })));
    // One of the two kinds starts the music, so a boy and a girl hiding together do not start it
    // twice.
    if (isBoy) {
        AudioEngine::getInstance()->playBackgroundMusic(kRainMusic[stage::arc4random() % 3], true);
    }
}

void SKSpiderSpr::PlayRain2() {
    play("rain");
    runAction(stage::MoveBy::create(0.5f, Vec2(0, -500)));
}

void SKSpiderSpr::turnToStandBy() {
    using namespace stage;
    // The rain animation keeps running during the climb. The 500 up and 500 down cancel out if
    // both moves finish.
    runAction(Sequence::create(MoveBy::create(0.5f, Vec2(0, 500)),
                               CallFunc::create([this] { turnToStandBy2(); })));
}

void SKSpiderSpr::turnToStandBy2() {
    // The rain pose stops; the spider comes down again in its stand-by loop.
    stopAllActions();
    play("standBy");
    runAction(stage::MoveBy::create(0.5f, Vec2(0, -500)));
}

void SKSpiderSpr::say(int lineTag, const char* clip) {
    using namespace stage;
    // Builds a new sequence per call, since the bubble and its line each need their own action to
    // fade together.
    auto show = [] {
        return Sequence::create(FadeIn::create(0.1f), DelayTime::create(2.0f),
                                FadeOut::create(0.1f));
    };
    if (Node* bubble = getChildByTag(kTagBubble)) {
        bubble->stopAllActions();
        bubble->runAction(show());
        if (Node* line = bubble->getChildByTag(lineTag)) {
            line->stopAllActions();
            line->runAction(show());
        }
    }
    AudioEngine::getInstance()->playEffect(clip);
}

void SKSpiderSpr::sayHungry() {
    say(kTagHungryLine, lookOf(isBoy).hungryClip);
}

void SKSpiderSpr::sayMarvo() {
    using namespace stage;
    say(kTagGoodbyeLine, lookOf(isBoy).goodbyeClip);
    runAction(waitThen(2.0f, [this] { voiceFallDown(); }));
}

void SKSpiderSpr::voiceOfEat() {
    stage::AudioEngine::getInstance()->playEffect(kEat);
}

void SKSpiderSpr::voiceFallDown() {
    stage::AudioEngine::getInstance()->playEffect(kFall);
}

void SKSpiderSpr::voiceRaining() {
    stage::AudioEngine::getInstance()->playEffect(lookOf(isBoy).rainingClip);
}
