#include "Game/s189sandbeach/ZQSandBeach.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/s189sandbeach/SandHunt.h"
#include "Game/s189sandbeach/ZQRainSprite.h"
#include "Game/s189sandbeach/ZQSandBeachData.h"
#include "Game/s189sandbeach/ZQSwimSprite.h"
#include "Game/s189sandbeach/ZQToolSprite.h"
#include "PersonalApi.h"

using namespace sandbeach;
using stage::FiniteTimeAction;
using stage::Node;
using stage::Ptr;
using stage::Rect;
using stage::Sprite;
using stage::Vec2;

unsigned ZQSandBeach::moveSoundId = 0;
unsigned ZQSandBeach::alarmSoundId = 0;

namespace {

// Action tags: a thing's reveal finishing, the lion's walk across the beach.
constexpr int kTagCompleting = 1, kTagWalk = 2;

void registerHandlesReset() {
    static const stage::SingletonReset resetHook(
        [] { ZQSandBeach::moveSoundId = ZQSandBeach::alarmSoundId = 0; });
}

stage::AudioEngine* audio() {
    return stage::AudioEngine::getInstance();
}

// A "wait, then show, pop and grow" sequence of things appearing in turn.
Ptr<FiniteTimeAction> popUp(float wait) {
    using namespace stage;
    return Sequence::create(DelayTime::create(wait), Show::create(),
                            CallFunc::create([] { audio()->playEffect(kBegin); }),
                            EaseBounceOut::create(ScaleTo::create(0.4f, 1.0f)));
}

}  // namespace

bool ZQSandBeach::init() {
    if (!GameBaseLayer::init()) return false;
    registerHandlesReset();
    for (const char* sheet : kSheets) PersonalApi::addBatchNode(sheet, this);
    isDragging = false;
    revealTag = 0;
    isSunny = true;
    canMove = false;
    crabName.clear();
    hintShowing = false;
    addBeach();
    addSwimRings();
    addLion();
    if (auto tool = ZQToolSprite::CreateSpriteWithFrameName(kToolFrame)) {
        tool->setPosition(Vec2(kToolStartX, kToolY));
        tool->setScale(kToolScale);
        addChild(tool, kToolZ);
        toolSprite = tool.get();
    } else {
        stage::log("ZQSandBeach: no detector (%s); nothing can be found", kToolFrame);
    }
    if (auto rain = ZQRainSprite::CreateSpriteWithFileName(kRainFrames[0])) {
        rain->setPosition(Vec2(kRainX, kRainY));
        rain->setOpacity(0);
        rain->setScaleX(kBackScaleX);
        addChild(rain, kRainZ);
        rainSprite = rain.get();
    }
    addButtons();
    audio()->preloadEffect(kRainLoop);
    return true;
}

void ZQSandBeach::addBeach() {
    using namespace stage;
    if (auto back = Sprite::createWithSpriteFrameName(kSunnyBackground)) {
        back->setPosition(Vec2(640, 384));
        back->setScaleX(kBackScaleX);
        addChild(back, kBackZ);
        background = back.get();
    }
    if (auto shell = Sprite::createWithSpriteFrameName(kShellA)) {
        shell->setPosition(Vec2(kShellAX, kShellAY));
        shell->setScale(kShellAScale);
        addChild(shell, kShellZ);
        shellA = shell.get();
    }
    if (auto shell = Sprite::createWithSpriteFrameName(kShellB)) {
        shell->setPosition(Vec2(kShellBX, kShellBY));
        addChild(shell, kShellZ);
        shellB = shell.get();
    }
    if (auto wave = Sprite::create(kSea)) {
        wave->setPosition(Vec2(kSeaX, kSeaAwayY));
        wave->setScaleX(kBackScaleX);
        addChild(wave, kSeaZ);
        sea = wave.get();
    }
    if (auto strip = Sprite::createWithSpriteFrameName(kSeaStrip)) {
        strip->setAnchorPoint(Vec2(0, 0.5f));
        strip->setPosition(Vec2(0, kStripAwayY));
        strip->setScaleX(kBackScaleX);
        addChild(strip, kStripZ);
        seaStrip = strip.get();
    }
}

void ZQSandBeach::addSwimRings() {
    swimRings.reserve(std::size(kRings));
    for (const Ring& r : kRings) {
        auto ring = ZQSwimSprite::createWithSpriteFrameName(kSwimRing);
        if (!ring) continue;
        ring->homePosition = Vec2(r.x, r.y);
        ring->setPosition(ring->homePosition);
        ring->rock(r.firstAngle, r.secondAngle, kRockSeconds);
        if (seaStrip) seaStrip->addChild(ring, kRingZ, r.tag);
        swimRings.push_back(ring);
    }
}

void ZQSandBeach::addLion() {
    using namespace stage;
    auto walker = Sprite::createWithSpriteFrameName(kLionFirst);
    if (!walker) return;
    walker->setPosition(Vec2(kLionStartX, kLionY));
    walker->setScale(kLionScale);
    addChild(walker, kLionZ);
    lion = walker.get();
    lion->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(1.0f, 5), RotateTo::create(1.0f, -5))));
    init_Action(kLionWalk.prefix, kLionWalk.count, lion, true, 0, 0.2f);
}

void ZQSandBeach::addButtons() {
    using namespace stage;
    auto normal = Sprite::createWithSpriteFrameName(kWeatherButton);
    auto pressed = Sprite::createWithSpriteFrameName(kWeatherButton);
    if (auto item = normal && pressed
                        ? MenuItemSprite::create(normal, pressed,
                                                 [this](Node* sender) { changeWeather(sender); })
                        : nullptr) {
        item->setPosition(Vec2(kWeatherX, kWeatherY));
        auto menu = Menu::create(item);
        menu->setPosition(Vec2(0, 0));
        addChild(menu, kWeatherZ);
    }
    if (auto face = Sprite::createWithSpriteFrameName(kSunFace)) {
        face->setPosition(Vec2(kWeatherX, kWeatherY));
        addChild(face, kWeatherFaceZ);
        weatherFace = face.get();
    }
    if (auto item = MenuItemImage::create(kQuestion, kQuestion,
                                          [this](Node* sender) { addAnswer(sender); })) {
        item->setPosition(Vec2(kQuestionX, kQuestionY));
        auto menu = Menu::create(item);
        menu->setPosition(Vec2(0, 0));
        menu->setVisible(false);
        addChild(menu, kQuestionZ);
        questionButton = menu.get();
    }
}

void ZQSandBeach::onEnter() {
    using namespace stage;
    enableTargetedTouches(std::numeric_limits<int>::min() + 1, false);
    audio()->playBackgroundMusic(kMusic, true);
    if (sea) {
        std::vector<Ptr<FiniteTimeAction>> steps{waitThen(0.5f, [this] { addRadomSprite(); }),
                                                 DelayTime::create(3.0f)};
        for (auto& step : buryAndSearchSteps()) steps.push_back(step);
        sea->runAction(Sequence::create(steps));
    }
    walkLion(4.0f);
    GameBaseLayer::onEnter();
}

void ZQSandBeach::onExit() {
    setTouchEnabled(false);
    GameBaseLayer::onExit();
}

// ---- the hunt ----

std::vector<Ptr<FiniteTimeAction>> ZQSandBeach::buryAndSearchSteps() {
    using namespace stage;
    auto wave = [] { return CallFunc::create([] { audio()->playEffect(kWave); }); };
    return {
        Spawn::create(EaseIn::create(MoveTo::create(1.5f, Vec2(kSeaX, kSeaInY)), 0.6f), wave()),
        CallFunc::create([this] { hideSandThings(); }),
        DelayTime::create(2.0f),
        CallFuncN::create([this](Node* node) { coverSpriteFadeOut(node); }),
        Spawn::create(EaseOut::create(MoveTo::create(1.5f, Vec2(kSeaX, kSeaAwayY)), 0.5f), wave()),
        CallFunc::create([this] { rotateSeaCome(); }),
        DelayTime::create(1.0f),
        CallFunc::create([this] { addSwimThings(); }),
        DelayTime::create(2.0f),
        CallFunc::create([this] { changeCanMove(); }),
    };
}

void ZQSandBeach::walkLion(float wait) {
    using namespace stage;
    if (!lion) return;
    lion->stopActionByTag(kTagWalk);
    auto walk =
        Sequence::create(DelayTime::create(wait), MoveTo::create(4.0f, Vec2(kLionEndX, kLionY)),
                         CallFunc::create([this] { setLionPosition(); }));
    walk->setTag(kTagWalk);
    lion->runAction(walk);
}

std::vector<Vec2> ZQSandBeach::loadHidingPlaces(const std::string& path) {
    std::vector<Vec2> places;
    const stage::PlistValue root = stage::Plist::loadValueFile(path);
    stage::forEachDictionary(root.arrayValue(), path, [&](const stage::Dictionary& place, size_t) {
        if (place.hasKey("x") && place.hasKey("y"))
            places.emplace_back(static_cast<float>(place.intForKey("x")),
                                static_cast<float>(place.intForKey("y")));
    });
    return hidingPlacesOf(places, path);
}

void ZQSandBeach::addRadomSprite() {
    using namespace stage;
    const HuntDraw hunt = drawHunt(loadHidingPlaces(kHidingPlaces), stage::arc4random);
    for (size_t j = 0; j < hunt.things.size(); ++j) {
        const HiddenThing& hidden = hunt.things[j];
        if (auto thing = Sprite::createWithSpriteFrameName(kThings[hidden.kind].picture)) {
            thing->setPosition(hidden.place);
            thing->setVisible(false);
            thing->setScale(0.1f);
            addChild(thing, kThingZ, kTagFirstThing + hidden.kind);
            thing->runAction(popUp(static_cast<float>(j + 1) * 0.4f));
            sandThings.push_back(thing);
        }
    }
    const assets::FrameRun& crabFrames = kCrabs[hunt.crab];
    crabName = crabFrames.prefix;
    if (auto crab = Sprite::createWithSpriteFrameName(
            PersonalApi::frameName(crabFrames.prefix, crabFrames.first))) {
        crab->setPosition(hunt.crabPlace);
        crab->setScale(0);
        addChild(crab, kCrabZ, kTagCrab);
        sandThings.push_back(crab);
    }
}

void ZQSandBeach::hideSandThings() {
    using namespace stage;
    for (const Ptr<Sprite>& thing : sandThings) thing->setScale(0);
    if (lion) {
        if (auto box = Sprite::createWithSpriteFrameName(kSpeechBox)) {
            const stage::Size& size = lion->getContentSize();
            box->setPosition(Vec2(size.width / 2, size.height + 45));
            box->setScale(0.9f);
            if (auto line = Sprite::createWithSpriteFrameName(kFindLine)) {
                const stage::Size& boxSize = box->getContentSize();
                line->setPosition(Vec2(boxSize.width / 2, boxSize.height / 2));
                box->addChild(line);
            }
            box->runAction(Sequence::create(DelayTime::create(2.5f), RemoveSelf::create()));
            lion->addChild(box);
        }
    }
    playAudio(kChange);
}

void ZQSandBeach::coverSpriteFadeOut(Node* node) {
    if (node) node->runAction(stage::FadeOut::create(5.0f));
}

void ZQSandBeach::rotateSeaCome() {
    using namespace stage;
    if (!seaStrip) return;
    seaStrip->stopAllActions();
    seaStrip->runAction(Sequence::create(MoveTo::create(1.0f, Vec2(0, kStripUpY)),
                                         CallFunc::create([this] { seaRotate(); })));
}

void ZQSandBeach::seaRotate() {
    using namespace stage;
    if (!seaStrip) return;
    seaStrip->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(1.0f, Vec2(0, 0)), MoveTo::create(1.5f, Vec2(0, kStripUpY)))));
}

void ZQSandBeach::rotateSeaGo() {
    if (!seaStrip) return;
    seaStrip->stopAllActions();
    seaStrip->runAction(stage::MoveTo::create(1.0f, Vec2(0, kStripAwayY)));
}

void ZQSandBeach::addSwimThings() {
    using namespace stage;
    size_t ring = 0;
    for (const Ptr<Sprite>& thing : sandThings) {
        if (ring >= swimRings.size()) break;
        if (isCrab(thing.get())) continue;
        const int tag = thing->getTag();
        const Thing* kind = thingOfTag(tag);
        if (auto icon = kind ? Sprite::createWithSpriteFrameName(kind->silhouette) : nullptr) {
            icon->setPosition(Vec2(kIconX, kIconY));
            icon->setVisible(false);
            icon->setScale(0.1f);
            swimRings[ring]->addChild(icon, 0, tag + kIconTagOffset);
            icon->runAction(popUp(static_cast<float>(ring) * 0.4f));
        }
        ++ring;
    }
}

void ZQSandBeach::removeSwimThings() {
    for (const Ptr<ZQSwimSprite>& ring : swimRings) ring->removeAllChildrenWithCleanup(true);
}

void ZQSandBeach::changeCanMove() {
    if (toolSprite) toolSprite->runAction(stage::MoveTo::create(0.3f, Vec2(kToolX, kToolY)));
    canMove = true;
    quesShow();
    if (!isSunny) {
        // The loop already playing is stopped, so that only one rain sound is left to stop.
        if (rainSoundId) audio()->stopEffect(rainSoundId);
        rainSoundId = audio()->playEffect(kRainLoop, true);
    }
}

void ZQSandBeach::quesShow() {
    if (questionButton) questionButton->setVisible(true);
}

void ZQSandBeach::quesHide() {
    if (questionButton) questionButton->setVisible(false);
}

// ---- touches ----

void ZQSandBeach::placeTool(const Vec2& p) {
    if (auto place = detectorPlace(p, toolSprite->getContentSize().width / 2))
        toolSprite->setPosition(*place);
}

bool ZQSandBeach::ccTouchBegan(stage::Touch* touch) {
    const Vec2 p = convertTouchToNodeSpace(touch);
    for (Sprite* shell : {shellA, shellB}) {
        if (!shell || !shell->boundingBox().containsPoint(p)) continue;
        if (shell->numberOfRunningActions() == 0)
            shell->runAction(stage::JumpBy::create(0.4f, Vec2(0, 0), 15, 2));
        break;
    }
    if (!canMove) return false;
    // A second finger leaves the detector to the first.
    if (isDragging) return false;
    if (!toolSprite || !toolSprite->boundingBox().containsPoint(p)) return true;
    isDragging = true;
    if (p.x > kLeftmostTouchX && p.y < kTopTouchY) placeTool(p);
    toolSprite->moreSpriteCircle();
    moveSoundId = audio()->playEffect(kMove, true);
    return true;
}

void ZQSandBeach::moveRings(bool pushUnder, float dy) {
    for (const Ptr<ZQSwimSprite>& ring : swimRings) {
        const Rect box = ring->worldBox();
        const bool touched = pushUnder ? toolSprite->boundingBox().intersectsRect(box)
                                       : toolSprite->CirecleInsert(box);
        if (!touched) {
            ring->springHome();
            continue;
        }
        if (!pushUnder) continue;
        const float y = ring->getPositionY();
        if (y > ring->homePosition.y || y <= 0) continue;
        ring->pushBy(dy);
    }
}

void ZQSandBeach::ccTouchMoved(stage::Touch* touch) {
    if (!canMove || !isDragging || !toolSprite) return;
    const Vec2 p = convertTouchToNodeSpace(touch);
    moveRings(true, p.y - toolSprite->getPositionY());
    placeTool(p);

    if (revealTag != 0) {
        Sprite* thing = sandThing(revealTag);
        if (!thing) {
            revealTag = 0;
            return;
        }
        if (toolSprite->CirecleInsert(thing->boundingBox())) return;
        if (thing->getScaleX() > 0.1f)
            completeReveal(thing);
        else
            cancelReveal(thing);
        return;
    }
    for (const Ptr<Sprite>& thing : sandThings) {
        if (!toolSprite->CirecleInsert(thing->boundingBox())) continue;
        startReveal(thing.get());
        break;
    }
}

void ZQSandBeach::ccTouchEnded(stage::Touch*) {
    if (!isDragging) return;
    if (toolSprite) moveRings(false, 0);
    if (revealTag != 0) {
        if (toolSprite) toolSprite->redLightStop();
        if (Sprite* thing = sandThing(revealTag); thing && thing->getScaleX() == 0) {
            audio()->stopEffect(alarmSoundId);
            thing->stopAllActions();
            revealTag = 0;
        }
    }
    isDragging = false;
    if (toolSprite) toolSprite->moreSpriteStop();
    audio()->stopEffect(moveSoundId);
}

void ZQSandBeach::ccTouchCancelled(stage::Touch*) {
    if (!isDragging) return;
    if (toolSprite) {
        moveRings(false, 0);
        toolSprite->moreSpriteStop();
    }
    isDragging = false;
    audio()->stopEffect(moveSoundId);
}

// ---- revealing and finding ----

Sprite* ZQSandBeach::sandThing(int tag) const {
    for (const Ptr<Sprite>& thing : sandThings)
        if (thing->getTag() == tag) return thing.get();
    return nullptr;
}

bool ZQSandBeach::isCrab(const Node* node) const {
    return node && node->getTag() == kTagCrab;
}

void ZQSandBeach::startReveal(Sprite* thing) {
    using namespace stage;
    revealTag = thing->getTag();
    std::vector<Ptr<FiniteTimeAction>> steps{DelayTime::create(kRevealDelay)};
    if (!isCrab(thing)) steps.push_back(CallFunc::create([this] { playAudio(kFind); }));
    steps.push_back(EaseBounceOut::create(ScaleTo::create(kRevealGrow, 1.0f)));
    steps.push_back(CallFuncN::create([this](Node* node) { removeFromArray(node); }));
    thing->runAction(Sequence::create(steps));
    if (isCrab(thing)) init_Action(crabName, kCrabs[0].count, thing, true, 0, 0.3f);
    if (toolSprite) toolSprite->redLightBlik();
    alarmSoundId = audio()->playEffect(kAlarm);
}

void ZQSandBeach::completeReveal(Sprite* thing) {
    using namespace stage;
    // Already finishing: a move in the last tenth of a second must not start it again.
    if (thing->getActionByTag(kTagCompleting)) return;
    thing->stopAllActions();
    auto finish =
        Sequence::create(EaseBounceOut::create(ScaleTo::create(kRevealGrow, 1.0f)),
                         CallFuncN::create([this](Node* node) { removeFromArray(node); }));
    finish->setTag(kTagCompleting);
    thing->runAction(finish);
    if (isCrab(thing))
        init_Action(crabName, kCrabs[0].count, thing, true, 0, 0.3f);
    else
        playAudio(kFind);
}

void ZQSandBeach::cancelReveal(Sprite* thing) {
    if (toolSprite) toolSprite->redLightStop();
    audio()->stopEffect(alarmSoundId);
    thing->stopAllActions();
    revealTag = 0;
}

Node* ZQSandBeach::ringIcon(int thingTag) const {
    for (const Ptr<ZQSwimSprite>& ring : swimRings)
        if (Node* icon = ring->getChildByTag(thingTag + kIconTagOffset)) return icon;
    return nullptr;
}

void ZQSandBeach::sparkle(const Vec2& where, int z) {
    if (auto stars = stage::ParticleSystemQuad::create(kSparkles)) {
        stars->setPosition(where);
        stars->setAutoRemoveOnFinish(true);
        addChild(stars, z);
    }
}

void ZQSandBeach::removeFromArray(Node* node) {
    using namespace stage;
    auto found = std::find_if(sandThings.begin(), sandThings.end(),
                              [node](const Ptr<Sprite>& p) { return p.get() == node; });
    if (found == sandThings.end()) return;
    const Ptr<Sprite> thing = *found;
    sandThings.erase(found);
    const Vec2 from = thing->getPosition();

    if (isCrab(thing.get())) {
        playAudio(kCrabOuch);
        const float seconds = std::fabs(kCrabRunX - from.x) / kCrabSpeed;
        thing->runAction(
            Sequence::create(CallFunc::create([this] { playAudioLoop(); }),
                             MoveTo::create(seconds, Vec2(kCrabRunX, from.y)),
                             CallFunc::create([this] { stopAudioLoop(); }),
                             CallFuncN::create([this](Node* crab) { removeSprite(crab); })));
    } else {
        sparkle(from, kFoundSparkleZ);
        addWordBoard(thing.get());
        Node* icon = ringIcon(thing->getTag());
        const Vec2 to = icon ? icon->getParent()->convertToWorldSpace(icon->getPosition()) : from;
        const float seconds = from.distance(to) / kFlySpeed;
        std::weak_ptr<Node> target = icon ? icon->self() : nullptr;
        thing->runAction(
            Sequence::create(DelayTime::create(kFlyWait),
                             Spawn::create(MoveTo::create(seconds, to),
                                           CallFunc::create([this] { playAudio(kDrop); })),
                             CallFunc::create([this, target] {
                                 if (auto ringThing = target.lock())
                                     setSwimThingLight(ringThing.get());
                             }),
                             CallFuncN::create([this](Node* done) { removeSprite(done); })));
    }

    if (revealTag == thing->getTag()) revealTag = 0;
    std::vector<int> tagsLeft;
    for (const Ptr<Sprite>& left : sandThings) tagsLeft.push_back(left->getTag());
    if (!onlyCrabLeft(tagsLeft)) return;
    canMove = false;
    quesHide();
    if (toolSprite) toolSprite->runAction(MoveTo::create(0.3f, Vec2(kToolX, kToolY)));
    runAction(waitThen(2.0f, [this] { gameEnd(); }));
}

void ZQSandBeach::addWordBoard(Node* thing) {
    using namespace stage;
    const Thing* kind = thingOfTag(thing->getTag());
    if (!kind) return;
    if (auto board = Sprite::createWithSpriteFrameName(kSpeechBox)) {
        const stage::Size& size = thing->getContentSize();
        board->setPosition(Vec2(size.width / 2, size.height + 50));
        board->setScale(0.7f);
        if (auto name = Sprite::createWithSpriteFrameName(kind->name)) {
            const stage::Size& boardSize = board->getContentSize();
            name->setPosition(Vec2(boardSize.width / 2, boardSize.height / 2));
            board->addChild(name);
        }
        board->runAction(Sequence::create(DelayTime::create(2.0f), RemoveSelf::create()));
        thing->addChild(board);
    }
    playAudio(kind->clip);
}

void ZQSandBeach::setSwimThingLight(Node* icon) {
    using namespace stage;
    if (!icon) return;
    sparkle(icon->getParent()->convertToWorldSpace(icon->getPosition()), kRingSparkleZ);
    auto* picture = dynamic_cast<Sprite*>(icon);
    const Thing* kind = thingOfTag(icon->getTag() - kIconTagOffset);
    if (auto frame =
            kind ? SpriteFrameCache::getInstance()->spriteFrameByName(kind->picture) : nullptr;
        picture && frame)
        picture->setDisplayFrame(frame);
    icon->runAction(Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.4f, 1.0f)));
}

void ZQSandBeach::gameEnd() {
    using namespace stage;
    for (const Ptr<Sprite>& left : sandThings) left->removeFromParentAndCleanup(true);
    sandThings.clear();
    revealTag = 0;
    playAudio(kEnd);
    if (sea) {
        sea->stopAllActions();
        sea->setOpacity(255);
        std::vector<Ptr<FiniteTimeAction>> steps{
            waitThen(2.0f, [this] { rotateSeaGo(); }),
            waitThen(1.0f, [this] { addRadomSprite(); }),
            CallFunc::create([this] { removeSwimThings(); }),
            DelayTime::create(3.0f),
        };
        for (auto& step : buryAndSearchSteps()) steps.push_back(step);
        sea->runAction(Sequence::create(steps));
    }
    walkLion(6.5f);
}

void ZQSandBeach::setLionPosition() {
    if (lion) lion->setPosition(Vec2(kLionStartX, kLionY));
}

void ZQSandBeach::playAudio(const std::string& path) {
    audio()->playEffect(path);
}

void ZQSandBeach::playAudioLoop() {
    crabSoundId = audio()->playEffect(kCrabRun, true);
}

void ZQSandBeach::stopAudioLoop() {
    audio()->stopEffect(crabSoundId);
    crabSoundId = 0;
}

void ZQSandBeach::remove(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
    hintShowing = false;
}

// ---- buttons ----

void ZQSandBeach::addAnswer(Node*) {
    using namespace stage;
    playAudio(kClick);
    if (sandThings.empty() || hintShowing) return;
    auto circle = Sprite::createWithSpriteFrameName(kCircle);
    if (!circle) return;
    hintShowing = true;
    circle->setPosition(sandThings.front()->getPosition());
    circle->setScale(0.1f);
    circle->setVisible(false);
    addChild(circle, kHintZ);
    auto pulse = Sequence::create(Show::create(),
                                  Spawn::create(ScaleTo::create(1.5f, 0.8f), FadeOut::create(1.5f)),
                                  ScaleTo::create(0.1f, 0.1f), DelayTime::create(0.1f));
    circle->runAction(Sequence::create(Repeat::create(pulse, 2),
                                       CallFuncN::create([this](Node* node) { remove(node); })));
}

void ZQSandBeach::changeWeather(Node*) {
    using namespace stage;
    isSunny = !isSunny;
    auto* frames = SpriteFrameCache::getInstance();
    if (!isSunny) {
        rainSoundId = audio()->playEffect(kRainLoop, true);
        if (weatherFace) weatherFace->setDisplayFrame(frames->spriteFrameByName(kRainFace));
        if (background) background->setDisplayFrame(frames->spriteFrameByName(kRainyBackground));
        if (rainSprite) {
            rainSprite->stopAllActions();
            rainSprite->runAction(FadeIn::create(1.0f));
            rainSprite->bubbleFadeIn();
        }
    } else {
        audio()->stopEffect(rainSoundId);
        rainSoundId = 0;
        if (weatherFace) weatherFace->setDisplayFrame(frames->spriteFrameByName(kSunFace));
        if (rainSprite) {
            rainSprite->stopAllActions();
            rainSprite->runAction(FadeOut::create(1.0f));
        }
        if (background) background->setDisplayFrame(frames->spriteFrameByName(kSunnyBackground));
        if (rainSprite) rainSprite->bubbleFadeOut();
    }
}
